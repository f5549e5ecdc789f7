/*
 * Adds up the advances of a line, remembers the latest place where it may break, and goes back
 * there when a visible character crosses the width. BreakLines starts each further line where the
 * one before it ended.
 */
#include "engine/text/line_breaker.h"

#include <optional>

namespace halvane::engine {
namespace {

TextLine TakeLine(std::u32string_view characters, std::span<const ShapedGlyph> glyphs, std::size_t begin, float width) {
    TextLine line{begin, begin};
    std::optional<TextLine> lastBreak;
    float pen = 0;
    while (line.End < glyphs.size()) {
        const ShapedGlyph& glyph = glyphs[line.End];
        const char32_t character = characters[glyph.Character];
        pen += glyph.Advance;
        if (character > U' ') {
            // The first glyph is taken even when it is too wide; otherwise the line would stay
            // empty and BreakLines would never end.
            if (pen > width && line.End > begin) {
                // The copy in lastBreak was made earlier and keeps the flag false.
                line.SplitsWord = true;
                return lastBreak.value_or(line);
            }
            line.Width = pen;
        }
        ++line.End;
        if (character == U'\n') break;
        if (character == U' ' || character == U'-' || character == U'/') lastBreak = line;
    }
    return line;
}

}  // namespace

std::vector<TextLine> BreakLines(std::u32string_view characters, std::span<const ShapedGlyph> glyphs, float width) {
    // Empty text still gives one line. A line feed at the very end starts no further one.
    std::vector<TextLine> lines{TakeLine(characters, glyphs, 0, width)};
    while (lines.back().End < glyphs.size()) lines.push_back(TakeLine(characters, glyphs, lines.back().End, width));
    return lines;
}

}  // namespace halvane::engine
