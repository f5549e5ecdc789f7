/*
 * Reacts to the flags that end a level. A fail or a completion first replaces LevelEndResult, then
 * reports normal levels to tracking, and last calls the level provider, which is given the file
 * index and not the logical level. A third system blocks or unblocks ads whenever HighestLevel is
 * set.
 */
#include "meta/level/level_end_systems.h"

#include "app/config/level_config.h"
#include "contexts/contexts.h"
#include "meta/level/level_provider.h"
#include "meta/level/level_service.h"
#include "services/ads/ad_service.h"
#include "services/tracking/tracking_service.h"
#include "util/math/integers.h"

namespace halvane {
namespace {

// The last file of the first pass, or the last level of a repeat.
bool ClosesAPass(const GameContext& game) {
    // With 10 files, 2 of them left out of repeats, the interval is 8, so a pass closes at the
    // player's levels 10, 18 and 26, counted from 1.
    if (!LevelService::IsAtLevelCap()) return false;
    return !game.isLevelReused() ||
           LevelService::IsLevelInSequence(LevelService::LevelCount(), LevelService::RepeatingLevelCount());
}

void FailLevel(GameContext& game) {
    // The fail is added before tracking runs, so the reported statistics include it.
    const LevelMetaData data =
        LevelService::EditMetaData([](LevelMetaData& record) { record.Fails = SaturatingAdd(record.Fails, 1); });
    game.ReplaceLevelEndResult(level_end_result::kFail);
    if (LevelService::IsNormalLevel()) {
        TrackingService::Instance().TrackLevelFail(LevelService::CurrentLevel(), LevelService::CompletedLevels(),
                                                   game.isLevelReused(), data);
    }
    game.levelProvider().Value->OnLevelFailed(LevelService::CurrentLevel());
}

void CompleteLevel(GameContext& game) {
    // A skipped level takes the same path as a won one, through TrackLevelComplete and
    // OnLevelComplete; only its LevelEndResult differs.
    const LevelMetaData data = game.currentLevelMetaData().Data;
    game.ReplaceLevelEndResult(data.Skipped ? level_end_result::kSkip : level_end_result::kComplete);
    if (LevelService::IsNormalLevel()) {
        TrackingService& tracking = TrackingService::Instance();
        tracking.TrackLevelComplete(LevelService::CurrentLevel(), LevelService::CompletedLevels(), game.isLevelReused(),
                                    data);
        if (ClosesAPass(game)) tracking.TrackAllLevelsCompleted(LevelService::LevelCount(), game.isLevelReused());
    }
    game.levelProvider().Value->OnLevelComplete(LevelService::CurrentLevel());
}

}  // namespace

void AddLevelBlockAdsSystem(ecs::Feature& feature, Contexts& contexts) {
    // The feature's address serves only as an identity: Block and both Unblock calls must pass the
    // same pointer. The teardown releases the block, which would otherwise outlive the feature.
    const void* const blocker = &feature;
    feature
        .AddReactive("LevelBlockAdsSystem", contexts.game, GameMatcher::HighestLevel().Added(),
                     [&contexts, blocker] {
                         // HighestLevel counts from 0, so a MinLevelForAds of 5 lets ads in once
                         // the sixth file is reached.
                         if (LevelService::HighestLevel() >= contexts.config.level().MinLevelForAds) {
                             AdService::Instance().Unblock(blocker);
                         } else {
                             AdService::Instance().Block(blocker);
                         }
                     })
        .OnTearDown([blocker] { AdService::Instance().Unblock(blocker); });
}

void AddLevelFailedSystem(ecs::Feature& feature, Contexts& contexts) {
    GameContext& game = contexts.game;
    feature.AddReactive("LevelFailedSystem", game, GameMatcher::LevelFailed().Added(), [&game] { FailLevel(game); });
}

void AddLevelCompleteSystem(ecs::Feature& feature, Contexts& contexts) {
    GameContext& game = contexts.game;
    feature
        .AddReactive("LevelCompleteSystem", game, GameMatcher::LevelComplete().Added(),
                     [&game] { CompleteLevel(game); })
        .OnInitialize([&] { game.ReplaceLevelCompletePopupDelay(contexts.config.level().WinAnimationDuration); });
}

}  // namespace halvane
