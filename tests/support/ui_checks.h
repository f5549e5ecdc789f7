// Checks that hold for every screen, in every language.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/node.h"

namespace halvane::test {

// One line for each active label below `root` that overflows, and for each control that is too small to touch or,
// unless it scrolls, off the screen. Call it when the view has come to rest.
std::vector<std::string> FindUiFaults(const engine::Node& root);

}  // namespace halvane::test
