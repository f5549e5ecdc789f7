// Features that a hosted game puts into its own tree to have its lighting and physics configs applied to the engine.
#pragma once

#include "contexts/fwd.h"
#include "ecs/feature.h"

namespace halvane {

class LightingFeature : public ecs::Feature {
public:
    explicit LightingFeature(Contexts& contexts);
};

class PhysicsFeature : public ecs::Feature {
public:
    explicit PhysicsFeature(Contexts& contexts);
};

}  // namespace halvane
