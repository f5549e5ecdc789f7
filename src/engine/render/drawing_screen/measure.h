// The one reader of a number and its unit, for every attribute that holds a single one.
#pragma once

#include <string_view>

namespace halvane::engine::drawing_screen {

// The units that a number may be written with. Without one it is in the element's own units.
enum class Units { None, Pixels, Share, PixelsOrShare };

struct Measure {
    double Value = 0;
    bool IsShare = false;  // written in percent; `Value` is then as written, 50 for "50%"
};

// All of `text`, the value of `name`: a number with one of `units`, or none. Refuses anything else.
Measure ReadMeasure(std::string_view name, std::string_view text, Units units);

}  // namespace halvane::engine::drawing_screen
