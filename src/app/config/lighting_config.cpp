/*
 * Fills a game's light and fog settings from JSON.
 */
#include "app/config/lighting_config.h"

namespace halvane {

void ReadJson(const engine::JsonReader& json, ILightingConfig& config) {
    json.Read("UseDirectionalLight", config.UseDirectionalLight);
    json.Read("AmbientColor", config.AmbientColor);
    json.Read("Fog", config.Fog);
    json.Read("FogColor", config.FogColor);
    // Files store these strings, so changing one breaks existing configs, while reordering the
    // enum does not.
    json.Read("FogMode", config.FogMode,
              {{"Linear", engine::FogMode::Linear},
               {"Exponential", engine::FogMode::Exponential},
               {"ExponentialSquared", engine::FogMode::ExponentialSquared}});
    // Density and the two distances are read whichever mode is chosen, even with fog off.
    json.Read("Density", config.Density);
    json.Read("FogStart", config.FogStart);
    json.Read("FogEnd", config.FogEnd);
}

}  // namespace halvane
