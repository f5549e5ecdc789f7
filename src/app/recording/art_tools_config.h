// What filming the game for a store page takes: the picture sizes, the finger shown, and its scripted moves.
#pragma once

#include "app/config/config_file.h"
#include "app/config/remote_config.h"
#include "app/recording/input_data.h"

namespace halvane {

enum class ResolutionPlatform { Android, iOS };

struct PlatformResolutionsConfig {
    ResolutionPlatform Platform{};
    std::vector<glm::ivec2> Resolutions;
};

// The app itself reads none.
struct ArtToolsScriptableConfig final : SearchableConfigObject, ConfigFile<ArtToolsScriptableConfig> {
    std::vector<PlatformResolutionsConfig> Platforms;
    float FingerSize = 0;
    float FingerRotation = 0;
    float FingerDownSize = 0;
    float FingerClickSpeed = 0;
    float FingerSmoothTime = 0;
};

void ReadJson(const engine::JsonReader& json, PlatformResolutionsConfig& config);
void ReadJson(const engine::JsonReader& json, ArtToolsScriptableConfig& config);
void ReadJson(const engine::JsonReader& json, SingleInputData& input);

}  // namespace halvane
