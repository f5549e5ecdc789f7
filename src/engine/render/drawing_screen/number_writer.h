#pragma once

#include <string>

namespace halvane::engine::drawing_screen {

// A number as the rasteriser reads it back exactly, never with an exponent.
std::string WriteNumber(double value);

}  // namespace halvane::engine::drawing_screen
