#include "engine/render/drawing_screen/number_writer.h"

#include <cmath>

#include <fmt/core.h>

namespace halvane::engine::drawing_screen {

// The rasteriser reads single precision, so the number is rounded to that first.
std::string WriteNumber(double value) {
    const auto single = static_cast<float>(value);
    if (std::abs(single) < 1e-9f) return "0";
    std::string text = fmt::format("{:.9g}", single);
    if (text.find('e') == std::string::npos) return text;
    text = fmt::format("{:.12f}", single);
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
    return text;
}

}  // namespace halvane::engine::drawing_screen
