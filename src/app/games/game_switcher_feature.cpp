#include "app/games/game_switcher_feature.h"

#include <algorithm>

#include "app/games/switch_game_system.h"

namespace halvane {

GameSwitcherFeature::GameSwitcherFeature(Contexts& contexts, std::vector<GameFactory> factories) : _service(contexts) {
    AppContext& app = contexts.app;
    AddReactive("InitializeGameSwitcherSystem", app, AppMatcher::AppInitialized().Added(), [this, &app] {
        StartOnlyGame(app);
    }).OnInitialize([this, &app, factories = std::move(factories)] { RegisterGames(app, factories); });
    Add<SwitchGameSystem>(contexts);
}

void GameSwitcherFeature::RegisterGames(AppContext& app, const std::vector<GameFactory>& factories) {
    for (const GameFactory& factory : factories) _games.push_back(factory());
    std::ranges::sort(_games, {}, &IGame::Name);
    for (const auto& game : _games) app.CreateEntity().AddGame(game->Name(), game.get());
}

void GameSwitcherFeature::StartOnlyGame(AppContext& app) const {
    if (_games.size() == 1) {
        app.ReplaceRequestGameSwitch(_games.front()->Name());
    } else {
        app.isGameReady(true);
    }
}

}  // namespace halvane
