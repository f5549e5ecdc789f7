// Every system of the game, in the order in which they run.
#pragma once

#include "contexts/fwd.h"
#include "ecs/feature.h"

namespace halvane::belvex {

class GameFeatures : public ecs::Feature {
public:
    explicit GameFeatures(Contexts& contexts);
};

}  // namespace halvane::belvex
