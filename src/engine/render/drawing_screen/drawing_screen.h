// Checks a drawing before the rasteriser reads it. The rasteriser trusts what it reads: a gradient of one colour makes
// it read past its table, numbers too large overflow its fixed-point arithmetic, and a busy drawing at a large size
// keeps it at work for minutes.
#pragma once

#include <string>
#include <string_view>

namespace halvane::engine {

// The drawing written again, to be drawn `width` pixels wide (0 for its own size), with only the elements and
// properties that were read and checked: anything else that could reach the rasteriser is refused. Throws
// ResourceError, naming `file`, when the drawing is malformed or beyond what can be drawn safely.
std::string ScreenDrawing(std::string_view file, std::string_view svg, int width);

}  // namespace halvane::engine
