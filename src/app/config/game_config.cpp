/*
 * Fills the pooled audio template and the tutorial level count from JSON, without ranges.
 */
#include "app/config/game_config.h"

namespace halvane {

void ReadJson(const engine::JsonReader& json, IGameConfig& config) {
    json.Read("PooledAudioSource", config.PooledAudioSource);
    json.Read("TutorialLevels", config.TutorialLevels);
}

}  // namespace halvane
