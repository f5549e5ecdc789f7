// A text set in a box: shaped once, and broken into lines again only when the box or the style changes.
#pragma once

#include <optional>

#include "engine/text/font.h"
#include "engine/text/rich_text.h"

namespace halvane::engine {

struct TextStyle {
    float Size = 40;          // of an em
    float MinSize = 0;        // when positive, the text shrinks as far as this to fit its box
    Vector2 Alignment{0.5f};  // 0 is left and bottom, 1 is right and top
    bool Wrap = true;

    friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

struct PlacedGlyph {
    std::uint32_t Id = 0;
    Vector2 Pen{};  // on the baseline, from the lower left corner of the box
    float Advance = 0;
    std::uint32_t Character = 0;
    CharacterStyle Style;
};

struct TextLayout {
    std::vector<PlacedGlyph> Glyphs;
    float FontSize = 0;
    int LineCount = 0;
    bool Overflows = false;  // it leaves the box, or a word had to be split
};

class TextBlock {
public:
    // Each setter returns whether anything changed.
    const std::string& Source() const { return _source; }
    bool SetSource(std::string_view text);
    bool SetMarkup(bool markup);
    const std::shared_ptr<const Font>& GetFont() const;
    bool SetFont(std::shared_ptr<const Font> font);
    const TextStyle& Style() const { return _style; }
    bool SetStyle(const TextStyle& style);

    // At the full size. The width is that of the longest line when nothing wraps.
    float PreferredWidth() const;
    float PreferredHeight(float width) const;

    const TextLayout& Layout(Vector2 box) const;
    std::optional<TextLink> LinkAt(Vector2 box, Vector2 point) const;

private:
    struct Shaped {
        RichText Text;
        std::vector<ShapedGlyph> Glyphs;
        float Width = 0;  // in ems
    };

    const Shaped& Shape() const;
    float Height(std::size_t lineCount, float size) const;
    bool Fits(Vector2 box, float size) const;
    float FittingSize(Vector2 box) const;
    bool Invalidate(bool reshape);

    std::string _source;
    bool _markup = true;
    TextStyle _style;
    mutable std::shared_ptr<const Font> _font;
    mutable std::optional<Shaped> _shaped;
    mutable std::optional<Vector2> _preferredBox;  // the last width asked about, and its height
    mutable std::optional<Vector2> _layoutBox;
    mutable TextLayout _layout;
};

}  // namespace halvane::engine
