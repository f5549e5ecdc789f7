// Knows everything that is to be drawn.
#pragma once

#include <vector>

#include "engine/core/service.h"

namespace halvane::engine {

class Overlay;

class Renderer : public Service<Renderer> {
private:
    friend class Overlay;

    std::vector<const Overlay*> _overlays;
};

}  // namespace halvane::engine
