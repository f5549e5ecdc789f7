// Reads the paths, rectangles, circles and ellipses of an SVG drawing. Of the path commands it knows the absolute
// M, L, H, V, C and Z, and skips the others.
#pragma once

#include <string_view>

#include "util/svg/svg_data.h"

namespace halvane::SvgParser {

// Curves get `pointsPerUnit` points for each unit of their length before scaling. Throws SvgError for a malformed
// drawing. Entities are never expanded, so nothing outside the text is read. Repeated points are dropped, so a path
// of one point, or whose points all coincide, has none.
SvgData Parse(std::string_view svg, float pointsPerUnit, float scaling);

}  // namespace halvane::SvgParser
