// Keeps the sets of things that block the in-game interface. Any open modal is one, unless it asks to be ignored.
#pragma once

#include "contexts/fwd.h"
#include "ecs/feature.h"

namespace halvane {

class GameUiFeature : public ecs::Feature {
public:
    explicit GameUiFeature(Contexts& contexts);
};

}  // namespace halvane
