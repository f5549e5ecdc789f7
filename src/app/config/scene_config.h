// Which scenes are preloaded: "Scene Config".
#pragma once

#include "app/config/config_file.h"
#include "app/config/remote_config.h"

namespace halvane {

struct ISceneConfig : SearchableConfigObject {
    int StartIndex = 0;
    int EndIndex = 0;  // not included
};

struct ScriptableSceneConfig final : ISceneConfig, ConfigFile<ScriptableSceneConfig> {};

void ReadJson(const engine::JsonReader& json, ISceneConfig& config);

}  // namespace halvane
