#pragma once

#include <string>
#include <string_view>

namespace halvane::engine::drawing_screen {

class GradientTable;

// A fill, stroke or stop colour, written as the rasteriser reads it: a hexadecimal colour, rgb() in whole channels,
// a colour's name, none, or a gradient's url() when `gradients` is given. A gradient that does not paint is none.
std::string ReadPaint(std::string_view text, const GradientTable* gradients);

}  // namespace halvane::engine::drawing_screen
