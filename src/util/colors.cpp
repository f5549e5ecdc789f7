/*
 * Blends a colour with its own grey, and wraps text in a colour tag.
 */
#include "util/colors.h"

#include <cmath>

#include <fmt/core.h>

#include "engine/math/math.h"

namespace halvane {

Color Saturation(Color color, float saturation) {
    const float luminance = 0.3f * color.r + 0.59f * color.g + 0.11f * color.b;
    // The grey has the colour's alpha, so alpha stays the same. Pure red at 2 gets a red of 1.7,
    // outside 0..1.
    return LerpUnclamped(Color{luminance, luminance, luminance, color.a}, color, saturation);
}

std::string Colorize(std::string_view text, Color color) {
    // Clamping keeps each channel to two hex digits.
    const auto byte = [](float channel) { return std::lrint(Clamp01(channel) * 255); };  // halves go to even
    return fmt::format("<color=#{:02X}{:02X}{:02X}>{}</color>", byte(color.r), byte(color.g), byte(color.b), text);
}

}  // namespace halvane
