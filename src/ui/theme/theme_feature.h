// Loads the themes at start-up, and remembers which one is current.
#pragma once

#include "contexts/fwd.h"
#include "ecs/feature.h"

namespace halvane {

// InitThemesSystem and ThemeUserDataSystem.
class ThemeFeature : public ecs::Feature {
public:
    explicit ThemeFeature(Contexts& contexts);
};

}  // namespace halvane
