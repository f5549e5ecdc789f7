// What the monkey can tell from looking at the screen.
#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace halvane::monkey {

struct Target {
    std::string Name;
    Vector2 Center{};
};

// Everything that a click at its centre would reach.
std::vector<Target> ClickTargets();

bool IsLevelDecided();
// Whether an undecided level is on the screen, with nothing in front of it.
bool IsRodInReach();

}  // namespace halvane::monkey
