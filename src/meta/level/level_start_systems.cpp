/*
 * Carries a start request through to a built level. The provider comes from the active game and is
 * initialised; StartLevelSystem then reduces the requests of a pass to one, prepares statistics
 * and flags, and lets the provider build the file. Setting CurrentLevel on the way triggers the
 * HighestLevel update, while the timer adds played time to the same statistics record.
 */
#include "meta/level/level_start_systems.h"

#include <algorithm>
#include <cmath>

#include "app/games/active_game.h"
#include "app/games/game.h"
#include "app/games/game_switcher_service.h"
#include "meta/level/level_provider.h"
#include "meta/level/level_service.h"
#include "services/analytics_suite/user_properties.h"
#include "services/tracking/tracking_service.h"
#include "ui/modal/modal_service.h"
#include "util/math/integers.h"
#include "util/time/time_service.h"

namespace halvane {

void AddSwitchLevelProviderSystem(ecs::Feature& feature, Contexts& contexts) {
    const auto takeProvider = [&contexts] {
        // The cast to a reference throws std::bad_cast if the active game is not an
        // ILevelBasedGame.
        if (IGame* const game = ActiveGame(contexts.app)) {
            contexts.game.ReplaceLevelProvider(dynamic_cast<ILevelBasedGame&>(*game).LevelProvider());
        }
    };
    feature
        .AddReactive("SwitchLevelProviderSystem", contexts.app, AppMatcher::ActiveGame().Added(),
                     [&contexts, takeProvider] {
                         // The new provider must be in place before the request to initialise it
                         // is handled. At startup no request is needed, since
                         // AddInitializeLevelProviderSystem has its own OnInitialize.
                         takeProvider();
                         contexts.input.CreateEntity().isInitializeLevelProvider(true);
                     })
        .OnInitialize(takeProvider);
}

void AddInitializeLevelProviderSystem(ecs::Feature& feature, Contexts& contexts) {
    // Makes one handler for each provider method named below; the handler does nothing while there
    // is no provider.
    const auto call = [&game = contexts.game](void (ILevelProvider::*operation)()) {
        return [&game, operation] {
            if (game.hasLevelProvider()) (*game.levelProvider().Value.*operation)();
        };
    };
    feature
        .AddReactive("InitializeLevelProviderSystem", contexts.input, InputMatcher::InitializeLevelProvider().Added(),
                     call(&ILevelProvider::Initialize))
        .OnInitialize(call(&ILevelProvider::Initialize))
        .OnTearDown(call(&ILevelProvider::CleanUp));
}

StartLevelSystem::StartLevelSystem(Contexts& contexts)
    : ReactiveSystem(contexts.game, GameMatcher::StartLevel().Added()), _game(contexts.game) {}

void StartLevelSystem::Initialize() {
    if (const auto start = GameSwitcherService::Instance().GetParameter<GameSwitcherStartLevelParameter>()) {
        // The parameter counts from 1, so 7 becomes index 6, and 0 or less becomes index 0. This
        // moves the player's progress, whereas StartCurrentLevel keeps what was loaded.
        LevelService::StartLevel(std::max(start->Level, 1) - 1);
    } else {
        LevelService::StartCurrentLevel();
    }
}

bool StartLevelSystem::Filter(GameEntity& request) {
    return request.hasStartLevel() && _game.hasLevelProvider();
}

void StartLevelSystem::React(const ecs::EntityList<GameEntity>& requests) {
    const GameEntity* last = &requests.front();
    for (GameEntity& request : requests) {
        // Every request is marked, also when no level can be started: one left behind would keep
        // the StartLevel group filled and IsWon false.
        request.isDestroyed(true);
        if (request.CreationIndex() > last->CreationIndex()) last = &request;
    }
    if (LevelService::LevelCount() < 1) return;

    const int level = std::max(last->startLevel().Value, 0);
    // Statistics go by logical level and not by file, so a file met again in a later pass gets a
    // fresh record.
    LevelService::InitializeMetaData(level);
    // CleanUp resets LevelReused, so it must come before the line that sets it, and before the new
    // level is built.
    LevelService::CleanUp();
    _game.isLevelReused(level >= LevelService::LevelCount());
    CreateLevel(_order.ConvertLevelIndex(level));

    TrackingService::Instance().TrackLevelStart(LevelService::CurrentLevel(), LevelService::CompletedLevels(),
                                                _game.isLevelReused());
    _game.ReplaceTotalLevels(SaturatingAdd(_game.totalLevels().Value, 1));
}

void StartLevelSystem::CreateLevel(int file) {
    _game.ReplaceLevelType(std::string(kNormalLevelType));
    _game.ReplaceCurrentLevel(file);
    ILevelProvider& provider = *_game.levelProvider().Value;
    provider.CreateLevel(file);
    provider.OnLevelStart(file);
}

int HighestLevelAt(int file, int completedLevels) {
    // Not std::clamp: after a jump past the last file the lower bound lies above the upper one, and wins.
    const int least = std::min(LevelService::HighestLevel(), completedLevels);
    // With 10 files, stepping back from 5 to 4 lowers the result to 4, and file 3 played in a
    // repeat at level 12 leaves it at 9. After a jump to level 25 it stays at 10.
    return file < least ? least : std::min(file, LevelService::LevelCount() - 1);
}

void AddHighestLevelSystem(ecs::Feature& feature, Contexts& contexts) {
    feature.AddReactive("HighestLevelSystem", contexts.game, GameMatcher::CurrentLevel().Added(), [&contexts] {
        if (!LevelService::IsNormalLevel()) return;
        const int highest = HighestLevelAt(LevelService::CurrentLevel(), LevelService::CompletedLevels());
        contexts.game.ReplaceHighestLevel(highest);
        SetUserProperty("highest_level", std::int64_t{highest} + 1);
    });
}

void AddLevelTimerSystem(ecs::Feature& feature, Contexts& contexts) {
    feature.AddExecute("LevelTimerSystem", [&contexts, &game = contexts.game] {
        if (!game.hasCurrentLevelMetaData() || !game.hasCurrentLevel()) return;
        if (game.isLevelComplete() || game.isLevelFailed()) return;
        if (contexts.gameState.isPause() || ModalService::Instance().HasAnyModalUi()) return;

        // Counted in place, and stored only every three seconds.
        const auto isInOddPeriod = [](float seconds) { return std::fmod(seconds, 6.0f) >= 3; };
        float& duration = game.currentLevelMetaData().Data.Duration;
        // The flag flips at 3, 6, 9 seconds and so on: going from 2.9 to 3.1 stores, going from
        // 3.1 to 3.2 does not.
        const bool wasInOddPeriod = isInOddPeriod(duration);
        duration += TimeService::Instance().DeltaTime();
        // The edit is empty because the duration has already changed in place; the call only
        // replaces and stores the record.
        if (isInOddPeriod(duration) != wasInOddPeriod) LevelService::EditMetaData([](LevelMetaData&) {});
    });
}

}  // namespace halvane
