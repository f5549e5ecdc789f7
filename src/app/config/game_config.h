// The settings that every hosted game has.
#pragma once

#include "app/config/config_file.h"
#include "app/config/remote_config.h"
#include "engine/scene/template.h"

namespace halvane {

struct IGameConfig : SearchableConfigObject {
    std::shared_ptr<const engine::Template> PooledAudioSource;  // of a node with an audio source
    int TutorialLevels = 0;                                     // how many levels show the tutorial
};

struct PrefabGameConfig final : IGameConfig, ConfigFile<PrefabGameConfig> {};

void ReadJson(const engine::JsonReader& json, IGameConfig& config);

}  // namespace halvane
