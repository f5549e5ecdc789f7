// Reads the markup of texts: <color=#rrggbb> or <color=#rrggbbaa>, <link="id">, <u> and their closing tags, and <br>.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/types.h"

namespace halvane::engine {

struct TextLink {
    std::string Id;
    std::string Text;  // what the reader sees
};

struct CharacterStyle {
    std::optional<Color> Tint;
    int Link = -1;            // an index into the links
    bool Underlined = false;  // links always are
};

struct RichText {
    std::u32string Characters;
    std::vector<CharacterStyle> Styles;  // one for each character
    std::vector<TextLink> Links;
};

// What is no known tag stays as text, and so does everything when `markup` is false.
RichText ParseRichText(std::string_view text, bool markup);

}  // namespace halvane::engine
