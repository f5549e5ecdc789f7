// The bookkeeping after a game has set LevelComplete or LevelFailed.
#pragma once

#include "contexts/fwd.h"
#include "ecs/feature.h"

namespace halvane {

// The values of LevelEndResult.
namespace level_end_result {
inline constexpr char kComplete[] = "complete";
inline constexpr char kSkip[] = "skip";
inline constexpr char kFail[] = "fail";
inline constexpr char kRetry[] = "retry";
inline constexpr char kHint[] = "hint";
}  // namespace level_end_result

// Holds back interstitials until the player has reached the configured level.
void AddLevelBlockAdsSystem(ecs::Feature& feature, Contexts& contexts);

// Each records and reports the result, and then hands over to the level provider.
void AddLevelFailedSystem(ecs::Feature& feature, Contexts& contexts);
void AddLevelCompleteSystem(ecs::Feature& feature, Contexts& contexts);

}  // namespace halvane
