// The rules that turn solved and failed rings into stars, and into a level that is won or lost.
#pragma once

#include "contexts/fwd.h"
#include "ecs/feature.h"

namespace halvane::belvex {

// Of the current level so far: 0 to 3.
int EarnedStars(const GameContext& game);

class WinConditionFeature : public ecs::Feature {
public:
    explicit WinConditionFeature(Contexts& contexts);
};

class StarFeature : public ecs::Feature {
public:
    explicit StarFeature(Contexts& contexts);
};

}  // namespace halvane::belvex
