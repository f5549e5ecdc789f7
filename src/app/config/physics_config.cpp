/*
 * Reads separate gravity vectors for 3D and 2D physics from JSON.
 */
#include "app/config/physics_config.h"

namespace halvane {

void ReadJson(const engine::JsonReader& json, IPhysicsConfig& config) {
    json.Read("Gravity3D", config.Gravity3D);
    json.Read("Gravity2D", config.Gravity2D);
}

}  // namespace halvane
