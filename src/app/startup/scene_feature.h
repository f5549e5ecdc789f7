// Preloading of scenes while the services start. The app's own pipeline has none to load and leaves this out.
#pragma once

#include "contexts/fwd.h"
#include "ecs/feature.h"
#include "engine/scene/scene_loader.h"

namespace halvane {

inline namespace ScenesContextExtension {

// An entity that has `Progress` while the scene loads, and `Scene` from then on.
AppEntity& LoadSceneAsync(AppContext& app, int sceneBuildIndex, engine::LoadSceneMode loadSceneMode);

}  // namespace ScenesContextExtension

// Sets `AllScenesPreloaded` when every scene that "Scene Config" names is there.
class SceneFeature : public ecs::Feature {
public:
    explicit SceneFeature(Contexts& contexts);
};

}  // namespace halvane
