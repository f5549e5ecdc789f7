#include "app/config/scene_config.h"

#include <limits>

namespace halvane {
namespace {

// Each is a template; an index names it, as "Scene 3".
constexpr int kLastBuildIndex = 1'000'000;
// The loader builds one scene a frame, and the app waits for all before it starts: at 60 frames a second, a second.
constexpr int kMostPreloadedScenes = 60;

}  // namespace

void ReadJson(const engine::JsonReader& json, ISceneConfig& config) {
    json.Read("StartIndex", config.StartIndex, 0, kLastBuildIndex);
    json.Read("EndIndex", config.EndIndex, std::numeric_limits<int>::min(), config.StartIndex + kMostPreloadedScenes);
}

}  // namespace halvane
