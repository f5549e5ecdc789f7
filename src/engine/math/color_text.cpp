/*
 * Turns text into a colour, or nullopt when it fits no form. Names are tried first against a fixed
 * table; the short form is then widened to the long one, so that a single parser reads all
 * hexadecimal digits.
 */
#include "engine/math/color_text.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <string>

namespace halvane {
namespace {

constexpr std::pair<std::string_view, std::uint32_t> kNamedColors[] = {
    {"aqua", 0x00ffff},      {"black", 0x000000},   {"blue", 0x0000ff},    {"brown", 0xa52a2a},  {"cyan", 0x00ffff},
    {"darkblue", 0x00008b},  {"fuchsia", 0xff00ff}, {"gray", 0x808080},    {"green", 0x008000},  {"grey", 0x808080},
    {"lightblue", 0xadd8e6}, {"lime", 0x00ff00},    {"magenta", 0xff00ff}, {"maroon", 0x800000}, {"navy", 0x000080},
    {"olive", 0x808000},     {"orange", 0xffa500},  {"purple", 0x800080},  {"red", 0xff0000},    {"silver", 0xc0c0c0},
    {"teal", 0x008080},      {"white", 0xffffff},   {"yellow", 0xffff00},
};

}  // namespace

std::optional<Color> ParseHexColor(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    std::uint32_t bits = 0;
    const char* const end = text.data() + text.size();
    // Parsing stops at the first character that is no hexadecimal digit, so only a full run of
    // digits reaches the end. Eight digits just fill the 32 bits.
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
    // For "#ff000080" the shift leaves 0xff0000, and the low byte 0x80 gives an alpha of 128 /
    // 255, about 0.5.
    return text.size() == 7 ? Color::Hex(bits) : Color::Hex(bits >> 8, float(bits & 0xff) / 255);
}

std::optional<Color> ParseHtmlColor(std::string_view text) {
    const auto isSameLetter = [](char lower, unsigned char any) { return lower == std::tolower(any); };
    for (const auto& [name, rgb] : kNamedColors) {
        if (std::ranges::equal(name, text, isSameLetter)) return Color::Hex(rgb);
    }
    if (text.size() != 4) return ParseHexColor(text);
    // Doubles each digit: "#f80" becomes "#ff8800".
    return ParseHexColor(std::string{text[0], text[1], text[1], text[2], text[2], text[3], text[3]});
}

}  // namespace halvane
