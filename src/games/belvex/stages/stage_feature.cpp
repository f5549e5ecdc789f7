/*
 * Keeps the stage components in step with the current level, and decides what follows a win. The
 * group sizes are spread over the levels once, at initialization, and the later steps look the
 * level up in that result. A win schedules one delayed action in `_afterWin`, which the start of
 * another level or the teardown cancels.
 */
#include "games/belvex/stages/stage_feature.h"

#include <algorithm>

#include "app/config/level_config.h"
#include "contexts/contexts.h"
#include "games/belvex/config/belvex_config.h"
#include "games/belvex/stages/stage_stats.h"
#include "games/belvex/tutorial/savegame_service.h"
#include "meta/level/level_service.h"
#include "ui/views/view_factories.h"

namespace halvane::belvex {
namespace {

constexpr float kNextStageDelay = 0.4f;

// Needs the stage counts to be set already, so StageInitSystem has to run before any caller.
void SetStage(GameContext& game, int level) {
    const StageStats::Counts& counts = game.belvexStageCounts().Value;
    game.ReplaceBelvexStage(StageStats::GetStage(level, counts));
    game.ReplaceBelvexCurrentMaxStage(StageStats::GetStageCount(level, counts));
}

}  // namespace

StageFeature::StageFeature(Contexts& contexts) {
    GameContext& game = contexts.game;
    // LevelCount() is used here as the highest level index. Counting from 0, that makes one level
    // more than its value, hence the added 1.
    AddInitialize("StageInitSystem", [&] {
        game.ReplaceBelvexStageCounts(
            StageStats::Spread(LevelService::LevelCount() + 1, contexts.config.belvex().StageCounts));
    });
    AddReactive("StageSystem", game, GameMatcher::CurrentLevel().Added(), [this, &game] {
        // What the last win had still to do does not apply to a level that was started meanwhile.
        _afterWin.Kill();
        SetStage(game, LevelService::CurrentLevel());
    });
    AddReactive("StageLevelSystem", game, GameMatcher::CurrentLevel().Added(), [&game] {
        game.ReplaceBelvexStageLevel(
            StageStats::GetStageLevel(LevelService::CurrentLevel(), game.belvexStageCounts().Value));
    });
    // The initializer shows the stage of the highest saved level until a level starts. It clamps
    // the saved number, which may lie beyond the levels that exist now.
    AddReactive("StageCompleteSystem", game, GameMatcher::LevelComplete().Added(),
                [this, &contexts] { CompleteStage(contexts); })
        .OnInitialize(
            [&game] { SetStage(game, std::clamp(SavegameService::HighestLevel(), 0, LevelService::LevelCount())); })
        .OnTearDown([this] { _afterWin.Kill(); });
}

void StageFeature::CompleteStage(Contexts& contexts) {
    GameContext& game = contexts.game;
    const int level = LevelService::CurrentLevel();
    // After the last level there is no next one to start, and this feature opens no popup either.
    if (level >= LevelService::LevelCount()) return;
    // Stages count from 0: in a group of three, stages 0 and 1 are below 2 and lead on to the next
    // level, and stage 2 opens the popup.
    if (game.belvexStage().Value < game.belvexCurrentMaxStage().Value - 1) {
        _afterWin = engine::DelayedCall(*this, kNextStageDelay,
                                        [&game, level] { game.CreateEntity().AddStartLevel(level + 1); });
    } else {
        _afterWin = engine::DelayedCall(*this, contexts.config.level().WinAnimationDuration,
                                        [&game] { CreateGamePopup(game, "LevelCompletePopup"); });
    }
}

}  // namespace halvane::belvex
