// Helpers for colours, and for coloured rich text.
#pragma once

#include <string>
#include <string_view>

#include "engine/math/types.h"

namespace halvane {

// These four take the colour by value, so the caller's own stays as it was. The new channel is not
// clamped here.
constexpr Color WithR(Color color, float r) {
    return {r, color.g, color.b, color.a};
}
constexpr Color WithG(Color color, float g) {
    return {color.r, g, color.b, color.a};
}
constexpr Color WithB(Color color, float b) {
    return {color.r, color.g, b, color.a};
}
constexpr Color WithA(Color color, float a) {
    return color.WithAlpha(a);
}

// 0 gives grey, 1 the colour itself, more a stronger one.
Color Saturation(Color color, float saturation);

// "<color=#RRGGBB>text</color>"
std::string Colorize(std::string_view text, Color color);

// The colour helpers from here on share the tag format of Colorize, which has no place for alpha.
// The text is passed as a format argument, so braces in it come out unchanged.
inline std::string Red(std::string_view text) {
    return Colorize(text, Color::Hex(0xff0000));
}
// Not the pure 0xffff00: green is a little lower, and there is a trace of blue.
inline std::string Yellow(std::string_view text) {
    return Colorize(text, Color::Hex(0xffeb04));
}
inline std::string Green(std::string_view text) {
    return Colorize(text, Color::Hex(0x00ff00));
}
inline std::string Magenta(std::string_view text) {
    return Colorize(text, Color::Hex(0xff00ff));
}
inline std::string Blue(std::string_view text) {
    return Colorize(text, Color::Hex(0x0000ff));
}
inline std::string Cyan(std::string_view text) {
    return Colorize(text, Color::Hex(0x00ffff));
}
inline std::string White(std::string_view text) {
    return Colorize(text, kWhite);
}
// 0x80 is 128 of 255, just above the middle.
inline std::string Gray(std::string_view text) {
    return Colorize(text, Color::Hex(0x808080));
}
inline std::string Black(std::string_view text) {
    return Colorize(text, kBlack);
}

}  // namespace halvane
