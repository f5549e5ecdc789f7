// The skins of a hosted game: their entities, saves, prices and unlocking.
#pragma once

#include "contexts/fwd.h"
#include "ecs/feature.h"

namespace halvane {

// The game sets the Config components SkinConfig and SkinsConfig before this initialises.
class SkinFeature : public ecs::Feature {
public:
    explicit SkinFeature(Contexts& contexts);
};

}  // namespace halvane
