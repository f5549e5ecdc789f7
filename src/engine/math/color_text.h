// Colours written as text.
#pragma once

#include <optional>
#include <string_view>

#include "engine/math/types.h"

namespace halvane {

// "#rrggbb" or "#rrggbbaa".
std::optional<Color> ParseHexColor(std::string_view text);

// Those two, "#rgb", and the basic names of the web, in either case.
std::optional<Color> ParseHtmlColor(std::string_view text);

}  // namespace halvane
