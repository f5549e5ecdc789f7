/*
 * Fills the level flow settings from JSON, with limits on the fraction and the durations.
 * Afterwards a remote document can change when the rating popup appears, through
 * "Level.RatePopupLevelStart" and "Level.RatePopupLevelInterval", and nothing else.
 */
#include "app/config/level_config.h"

namespace halvane {

void ReadJson(const engine::JsonReader& json, ILevelConfig& config) {
    json.Read("RatePopupLevelStart", config.RatePopupLevelStart);
    json.Read("RatePopupLevelInterval", config.RatePopupLevelInterval);
    json.Read("MinLevelForAds", config.MinLevelForAds);
    json.Read("MinLevelForBottomUi", config.MinLevelForBottomUi);
    // A fraction, not a percentage: a quarter is written 0.25, and 25 is out of range.
    json.Read("RemovedLowerLevels", config.RemovedLowerLevels, 0, 1);
    json.Read("ShuffleGroups", config.ShuffleGroups);
    // The three times are in seconds, so 1500 meant as milliseconds is out of range.
    json.Read("WinAnimationDuration", config.WinAnimationDuration, 0, kMostAnimationSeconds);
    json.Read("FailAnimationDuration", config.FailAnimationDuration, 0, kMostAnimationSeconds);
    json.Read("WinParticlesDelay", config.WinParticlesDelay, 0, kMostAnimationSeconds);
    json.Read("LevelCompleteSfx", config.LevelCompleteSfx);
    json.Read("LevelFailedSfx", config.LevelFailedSfx);
    json.Read("LevelCompleteConfettiSfx", config.LevelCompleteConfettiSfx);
}

void PrefabLevelConfig::Update() {
    const RemoteOverrides remote("Level");
    remote.Read("RatePopupLevelStart", RatePopupLevelStart);
    remote.Read("RatePopupLevelInterval", RatePopupLevelInterval);
}

}  // namespace halvane
