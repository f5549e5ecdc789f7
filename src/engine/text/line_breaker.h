// Decides where the lines of a shaped text end.
#pragma once

#include <span>

#include "engine/text/font.h"

namespace halvane::engine {

// The glyphs from Begin up to but not including End.
struct TextLine {
    std::size_t Begin = 0, End = 0;
    float Width = 0;          // in ems, without trailing spaces
    bool SplitsWord = false;  // it ends inside a word that is wider than a line
};

// Breaks at line feeds, and after spaces, hyphens and slashes where a line would exceed `width` ems. There is always at
// least one line.
std::vector<TextLine> BreakLines(std::u32string_view characters, std::span<const ShapedGlyph> glyphs, float width);

}  // namespace halvane::engine
