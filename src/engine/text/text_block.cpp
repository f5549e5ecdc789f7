/*
 * Holds a text and works out its shaping, preferred size and layout on demand, keeping each until
 * a setter makes it stale. Shape parses and shapes once, in ems; line breaking then runs on that
 * result for whatever width and size is asked, so trying another size needs no new shaping. The
 * setters return whether anything changed. Text, markup and font discard the shaping, while a
 * style discards only the measurements.
 */
#include "engine/text/text_block.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/text/line_breaker.h"

namespace halvane::engine {
namespace {

constexpr float kUnbounded = std::numeric_limits<float>::infinity();
// A box that was made to measure must not be too small by a rounding error.
constexpr float kSlack = 0.1f;

float WidthInEms(const TextStyle& style, float width, float size) {
    // A width of 200 at size 20 gives 200.1 / 20 = 10.005 ems.
    return style.Wrap && size > 0 ? (width + kSlack) / size : kUnbounded;
}

}  // namespace

bool TextBlock::SetSource(std::string_view text) {
    if (_source == text) return false;
    _source = text;
    return Invalidate(true);
}

bool TextBlock::SetMarkup(bool markup) {
    // The new value is stored in any case; Invalidate runs only when it differs from the old one.
    return std::exchange(_markup, markup) != markup && Invalidate(true);
}

const std::shared_ptr<const Font>& TextBlock::GetFont() const {
    // The default is loaded at the first use, so a block that is given a font in time never needs
    // it to be installed.
    if (!_font) _font = Font::Default();
    return _font;
}

bool TextBlock::SetFont(std::shared_ptr<const Font> font) {
    if (_font == font) return false;
    _font = std::move(font);
    return Invalidate(true);
}

bool TextBlock::SetStyle(const TextStyle& style) {
    return std::exchange(_style, style) != style && Invalidate(false);
}

float TextBlock::PreferredWidth() const {
    return std::ceil(Shape().Width * _style.Size);
}

float TextBlock::PreferredHeight(float width) const {
    // Only the latest width is remembered.
    if (!_preferredBox || _preferredBox->x != width) {
        const auto lines = BreakLines(Shape().Text.Characters, Shape().Glyphs, WidthInEms(_style, width, _style.Size));
        _preferredBox = Vector2(width, std::ceil(Height(lines.size(), _style.Size)));
    }
    return _preferredBox->y;
}

const TextLayout& TextBlock::Layout(Vector2 box) const {
    if (_layoutBox == box) return _layout;
    const Shaped& shaped = Shape();
    const float size = FittingSize(box);
    const auto lines = BreakLines(shaped.Text.Characters, shaped.Glyphs, WidthInEms(_style, box.x, size));
    _layout = {.Glyphs = {}, .FontSize = size, .LineCount = int(lines.size()), .Overflows = !Fits(box, size)};
    _layoutBox = box;

    const float height = Height(lines.size(), size);
    // With y up, the first baseline lies one ascent below the top of the text. In a box 100 high,
    // text 40 high with an alignment of 0.5 has its top at 30 + 40 = 70.
    float baseline = (box.y - height) * _style.Alignment.y + height - GetFont()->Ascent() * size;
    for (const TextLine& line : lines) {
        Vector2 pen((box.x - line.Width * size) * _style.Alignment.x, baseline);
        for (std::size_t i = line.Begin; i < line.End; ++i) {
            const ShapedGlyph& glyph = shaped.Glyphs[i];
            const char32_t character = shaped.Text.Characters[glyph.Character];
            // Line feeds and other control characters matter to the line breaker but must not be
            // drawn.
            if (character < U' ') continue;
            PlacedGlyph& placed =
                _layout.Glyphs.emplace_back(PlacedGlyph{glyph.Id, pen + glyph.Offset * size, glyph.Advance * size,
                                                        glyph.Character, shaped.Text.Styles[glyph.Character]});
            // A space that ends its line would let the underline stick out behind the last word.
            if (character == U' ' && i + 1 == line.End) placed.Style.Underlined = false;
            pen.x += placed.Advance;
        }
        baseline -= Height(1, size);
    }
    return _layout;
}

std::optional<TextLink> TextBlock::LinkAt(Vector2 box, Vector2 point) const {
    const TextLayout& layout = Layout(box);
    const float descent = GetFont()->Descent() * layout.FontSize;
    for (const PlacedGlyph& glyph : layout.Glyphs) {
        // The cell spans the full line height from the descent up, so a link can also be hit
        // beside the ink of its letters.
        const Rect cell{glyph.Pen - Vector2(0, descent), {glyph.Advance, Height(1, layout.FontSize)}};
        if (glyph.Style.Link >= 0 && cell.Contains(point)) return Shape().Text.Links[std::size_t(glyph.Style.Link)];
    }
    return std::nullopt;
}

const TextBlock::Shaped& TextBlock::Shape() const {
    if (_shaped) return *_shaped;
    Shaped shaped{ParseRichText(_source, _markup), {}};
    shaped.Glyphs = GetFont()->Shape(shaped.Text.Characters);
    for (ShapedGlyph& glyph : shaped.Glyphs) {
        // Whatever width the font gives to control characters must not count in a line.
        if (shaped.Text.Characters[glyph.Character] < U' ') glyph.Advance = 0;
    }
    // Without a bound only line feeds break, so this finds the widest line as written.
    for (const TextLine& line : BreakLines(shaped.Text.Characters, shaped.Glyphs, kUnbounded)) {
        shaped.Width = std::max(shaped.Width, line.Width);
    }
    return *(_shaped = std::move(shaped));
}

float TextBlock::Height(std::size_t lineCount, float size) const {
    return (GetFont()->Ascent() + GetFont()->Descent()) * size * float(lineCount);
}

bool TextBlock::Fits(Vector2 box, float size) const {
    if (Shape().Glyphs.empty()) return true;
    const auto lines = BreakLines(Shape().Text.Characters, Shape().Glyphs, WidthInEms(_style, box.x, size));
    return Height(lines.size(), size) <= box.y + kSlack && std::ranges::none_of(lines, [&](const TextLine& line) {
               // Without wrapping no word is split, and the width shows what sticks out. With it,
               // the width still catches a single glyph that is wider than the box.
               return line.SplitsWord || line.Width * size > box.x + kSlack;
           });
}

// Shrinks by whole units, so that similar labels share their glyphs.
float TextBlock::FittingSize(Vector2 box) const {
    if (_style.MinSize <= 0 || _style.MinSize >= _style.Size || Fits(box, _style.Size)) return _style.Size;
    // The lower end is taken as fitting without a trial; if it does not fit, Layout reports the
    // overflow. Between 10 and 20, with 16 the largest that fits, the sizes tried are 15, 17 and
    // 16.
    float fitting = std::floor(_style.MinSize), tooLarge = std::ceil(_style.Size);
    while (tooLarge - fitting > 1) {
        const float size = std::floor((fitting + tooLarge) / 2);
        (Fits(box, size) ? fitting : tooLarge) = size;
    }
    // Rounding down may have gone below the minimum: 10.5 starts the search at 10, and must not
    // end there.
    return std::max(fitting, _style.MinSize);
}

// The result is true so that the setters can return it directly.
bool TextBlock::Invalidate(bool reshape) {
    if (reshape) _shaped.reset();
    _preferredBox.reset();
    _layoutBox.reset();
    return true;
}

}  // namespace halvane::engine
