// Decides which wins are followed by "ChestsPopup". No game adds it yet; it goes anywhere in a game's feature tree.
#pragma once

#include "contexts/fwd.h"
#include "ecs/feature.h"

namespace halvane {

class ChestsFeature : public ecs::Feature {
public:
    explicit ChestsFeature(Contexts& contexts);
};

}  // namespace halvane
