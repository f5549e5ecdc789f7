/*
 * Compares the current level with the configured number of tutorial levels, and saves and reports
 * the end of the tutorial once that number is reached.
 */
#include "games/belvex/tutorial/tutorial_feature.h"

#include "app/config/game_config.h"
#include "contexts/contexts.h"
#include "games/belvex/tutorial/savegame_service.h"
#include "services/tracking/tracking_service.h"

namespace halvane::belvex {

// With TutorialLevels at 3, level 3 still teaches, and it is also the first at which
// CompleteTutorialIfDue records completion. Without a current level the answer is false.
bool IsTutorialLevel(const Contexts& contexts) {
    const GameContext& game = contexts.game;
    return game.hasCurrentLevel() && game.currentLevel().Value <= contexts.config.game().TutorialLevels;
}

void CompleteTutorialIfDue(const Contexts& contexts) {
    if (SavegameService::TutorialComplete() || !contexts.game.hasCurrentLevel()) return;
    const int level = contexts.game.currentLevel().Value;
    if (level < contexts.config.game().TutorialLevels) return;
    // The saved flag makes later calls return early, which keeps the report from being repeated.
    SavegameService::SetTutorialComplete(true);
    TrackingService::Instance().TrackTutorialComplete(level);
}

TutorialFeature::TutorialFeature(Contexts& contexts) {
    AddReactive("TutorialSystem", contexts.game,
                {GameMatcher::LevelComplete().AddedOrRemoved(), GameMatcher::LevelFailed().Added(),
                 GameMatcher::CurrentLevel().Added()},
                [&] { CompleteTutorialIfDue(contexts); })
        .Where([](GameEntity&) { return true; });
}

}  // namespace halvane::belvex
