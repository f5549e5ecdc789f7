// The numbers and colours in an SVG's attributes.
#pragma once

#include <optional>
#include <string_view>

#include "util/svg/svg_data.h"

namespace halvane::svg {

// The finite number with which the text starts, which is then taken off it.
std::optional<float> TakeNumber(std::string_view& text);
// The whole text as a number, but for white space around it.
std::optional<float> ToNumber(std::string_view text);
// The same, throwing SvgError for any other text.
float RequireNumber(std::string_view text);

// False for "none" and no text, which give a clear colour, and for an unknown one, which gives black and a warning.
// Throws SvgError for a malformed rgb() or rgba().
bool ReadColor(std::string_view text, Color& color);

}  // namespace halvane::svg
