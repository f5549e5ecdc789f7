#include "app/config/scene_config.h"

namespace halvane {

void ReadJson(const engine::JsonReader& json, ISceneConfig& config) {
    json.Read("StartIndex", config.StartIndex);
    json.Read("EndIndex", config.EndIndex);
}

}  // namespace halvane
