/*
 * Fills the recording settings and the scripted finger moves from JSON, one ReadJson overload per
 * struct. Enums are written in the file by name, so the name tables here must be kept in step with
 * the enumerators.
 */
#include "app/recording/art_tools_config.h"

namespace halvane {

void ReadJson(const engine::JsonReader& json, PlatformResolutionsConfig& config) {
    json.Read("Platform", config.Platform,
              {{"Android", ResolutionPlatform::Android}, {"iOS", ResolutionPlatform::iOS}});
    // Emptied first because the loop appends: reading into a config that is already filled
    // replaces its sizes instead of adding to them.
    config.Resolutions.clear();
    for (const engine::JsonReader& size : json["Resolutions"].Elements()) {
        // Each element is an object, so {"x": 1080, "y": 1920} becomes ivec2(1080, 1920).
        config.Resolutions.emplace_back(size["x"].As<int>(), size["y"].As<int>());
    }
}

void ReadJson(const engine::JsonReader& json, ArtToolsScriptableConfig& config) {
    json.Read("Platforms", config.Platforms);
    json.Read("FingerSize", config.FingerSize);
    json.Read("FingerRotation", config.FingerRotation);
    json.Read("FingerDownSize", config.FingerDownSize);
    json.Read("FingerClickSpeed", config.FingerClickSpeed);
    json.Read("FingerSmoothTime", config.FingerSmoothTime);
}

void ReadJson(const engine::JsonReader& json, SingleInputData& input) {
    json.Read("InputType", input.InputType,
              {{"Move", InputType::Move}, {"Click", InputType::Click}, {"DragAndDrop", InputType::DragAndDrop}});
    json.Read("Interval", input.Interval);
    json.Read("Positions", input.Positions);
}

}  // namespace halvane
