// Checks that hold for every screen, in every language.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/node.h"

namespace halvane::test {

// What every view has to fit in. English is last, so that a test goes on in it.
inline constexpr const char* kLanguagesToFit[] = {"double-length", "German", "French", "English"};

// One line for each active label below `root` that overflows, shows a key or a placeholder, or has shrunk too far to
// be read, and for each control that is too small to touch or, unless it scrolls, off the screen. Call it when the view
// has come to rest.
std::vector<std::string> FindUiFaults(const engine::Node& root);

}  // namespace halvane::test
