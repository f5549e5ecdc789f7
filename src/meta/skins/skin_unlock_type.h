// The ways in which a skin is unlocked.
#pragma once

namespace halvane {

enum class SkinUnlockType {
    Disabled = -1,
    Money,
    Level,
    Instagram,
    Progress,
    Buy,
    Chest,
    Rewarded,
    RewardedRandom,
    Time
};

}  // namespace halvane
