// A game's light and fog.
#pragma once

#include "app/config/config_file.h"
#include "app/config/remote_config.h"
#include "engine/render/render_settings.h"

namespace halvane {

struct ILightingConfig : SearchableConfigObject {
    bool UseDirectionalLight = false;  // made from the template "<game> Directional Light"
    Color AmbientColor;

    bool Fog = false;
    Color FogColor;
    engine::FogMode FogMode{};
    float Density = 0;   // of exponential fog
    float FogStart = 0;  // of linear fog
    float FogEnd = 0;
};

struct PrefabLightingConfig final : ILightingConfig, ConfigFile<PrefabLightingConfig> {};

void ReadJson(const engine::JsonReader& json, ILightingConfig& config);

}  // namespace halvane
