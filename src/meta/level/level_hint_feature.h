// Remembers a bought hint, across launches too, until the player moves to another level.
#pragma once

#include "contexts/fwd.h"
#include "ecs/feature.h"

namespace halvane {

class LevelHintFeature : public ecs::Feature {
public:
    explicit LevelHintFeature(Contexts& contexts);
};

}  // namespace halvane
