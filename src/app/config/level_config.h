// A game's settings for the level flow.
#pragma once

#include "app/config/config_file.h"
#include "app/config/remote_config.h"
#include "engine/audio/audio_clip.h"

namespace halvane {

struct ILevelConfig : SearchableConfigObject {
    int RatePopupLevelStart = 0;
    int RatePopupLevelInterval = 0;
    int MinLevelForAds = 0;
    int MinLevelForBottomUi = 0;

    float RemovedLowerLevels = 0;  // the fraction of the first levels that is not repeated
    int ShuffleGroups = 0;

    float WinAnimationDuration = 0;   // seconds
    float FailAnimationDuration = 0;  // seconds
    float WinParticlesDelay = 0;      // seconds

    std::shared_ptr<const engine::AudioClip> LevelCompleteSfx;
    std::shared_ptr<const engine::AudioClip> LevelFailedSfx;
    std::shared_ptr<const engine::AudioClip> LevelCompleteConfettiSfx;
};

struct PrefabLevelConfig final : ILevelConfig, IRemoteConfig, ConfigFile<PrefabLevelConfig> {
    void Update() override;
};

void ReadJson(const engine::JsonReader& json, ILevelConfig& config);

}  // namespace halvane
