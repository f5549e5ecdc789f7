// A game's gravity.
#pragma once

#include "app/config/config_file.h"
#include "app/config/remote_config.h"

namespace halvane {

// Two vectors, because the engine takes 3D and 2D gravity through separate calls.
struct IPhysicsConfig : SearchableConfigObject {
    Vector3 Gravity3D{};
    Vector2 Gravity2D{};
};

// Not an IRemoteConfig, so an arriving remote document does not update it.
struct PrefabPhysicsConfig final : IPhysicsConfig, ConfigFile<PrefabPhysicsConfig> {};

void ReadJson(const engine::JsonReader& json, IPhysicsConfig& config);

}  // namespace halvane
