#include "engine/canvas/text.h"

#include "engine/math/math.h"
#include "engine/render/draw_list.h"
#include "engine/text/glyph_cache.h"

namespace halvane::engine {
namespace {

// In ems.
constexpr float kUnderlineDepth = 0.16f;
constexpr float kUnderlineThickness = 0.06f;
// Above this many pixels to the em, nobody sees a glyph that is half a pixel out of place.
constexpr float kLargestPhasedSize = 40;

// Draws upright text at rest pixel for pixel, and text that is turned or being scaled from the nearest size.
class GlyphPainter {
public:
    GlyphPainter(const DrawContext& context, const std::shared_ptr<const Font>& font, float fontSize)
        : _context(context), _font(font), _fontSize(fontSize), _pixelScale(Atlas::Instance().PixelScale()) {
        const float restScale = context.PixelsPerUnit;
        const Vector2 x = context.Transform[0], y = context.Transform[1];
        _snapped = glm::distance(x, Vector2(restScale, 0)) + glm::distance(y, Vector2(0, restScale)) < 1e-4f;
        _pixelsPerUnit = (_snapped ? restScale : RasterScale(context.Transform)) * _pixelScale;
    }

    void Draw(const PlacedGlyph& glyph, Vector2 origin) const {
        const Color own = glyph.Style.Tint.value_or(_context.Tint.WithAlpha(1));
        const Color color = own.WithAlpha(own.a * _context.Tint.a);
        if (color.a <= 0) return;
        const Vector2 pen = origin + glyph.Pen;
        if (_snapped) {
            DrawSnapped(glyph.Id, pen, color);
        } else {
            DrawTransformed(glyph.Id, pen, color);
        }
        if (glyph.Style.Underlined) Underline(pen, glyph.Advance, color);
    }

private:
    void DrawSnapped(std::uint32_t glyph, Vector2 pen, Color color) const {
        const float size = _fontSize * _pixelsPerUnit;
        const float phases = size > kLargestPhasedSize ? 1 : GlyphCache::kPhases;
        const Vector2 exact = Vector2(_context.Transform * Vector4(pen, 0, 1)) * _pixelScale;
        const float steps = std::round(exact.x * phases);
        const Vector2 pixel(std::floor(steps / phases), std::round(exact.y));
        const GlyphImage& image = GlyphCache::Instance().Get(_font, glyph, size, int(steps - pixel.x * phases));
        Add({(pixel + image.Box.Position) / _pixelScale, image.Box.Size / _pixelScale}, Matrix4(1), image, color);
    }

    void DrawTransformed(std::uint32_t glyph, Vector2 pen, Color color) const {
        const GlyphImage& image = GlyphCache::Instance().Get(_font, glyph, _fontSize * _pixelsPerUnit);
        const Rect box{pen + image.Box.Position / _pixelsPerUnit, image.Box.Size / _pixelsPerUnit};
        Add(box, _context.Transform, image, color);
    }

    void Add(const Rect& box, const Matrix4& transform, const GlyphImage& image, Color color) const {
        if (image.Region.Source) _context.List.AddRect(box, transform, image.Region, color);
    }

    void Underline(Vector2 pen, float width, Color color) const {
        const float thickness = std::max(1.0f, std::round(kUnderlineThickness * _fontSize * _pixelsPerUnit));
        const Rect line{{pen.x, pen.y - kUnderlineDepth * _fontSize}, {width, thickness / _pixelsPerUnit}};
        _context.List.AddRect(line, _context.Transform, {}, color);
    }

    const DrawContext& _context;
    const std::shared_ptr<const Font>& _font;
    float _fontSize;
    float _pixelScale;
    float _pixelsPerUnit = 1;  // of the glyphs' pictures
    bool _snapped = false;
};

}  // namespace

std::optional<TextLink> Text::LinkAt(Vector2 screenPoint) const {
    const Rect box = GetRect().LocalRect();
    return _block.LinkAt(box.Size, Vector2(GetNode().InverseTransformPoint({screenPoint, 0})) - box.Position);
}

LayoutSize Text::Measure(int axis) const {
    const TextStyle& style = _block.Style();
    const float size = axis == 0 ? _block.PreferredWidth() : _block.PreferredHeight(GetRect().Size().x);
    const bool yields = style.MinSize > 0 || (axis == 0 && style.Wrap);
    return {.Min = yields ? 0 : size, .Preferred = size};
}

void Text::Draw(const DrawContext& context) const {
    const TextLayout& layout = Layout();
    const GlyphPainter painter(context, GetFont(), layout.FontSize);
    const Vector2 origin = GetRect().LocalRect().Position;
    for (const PlacedGlyph& glyph : layout.Glyphs) painter.Draw(glyph, origin);
}

}  // namespace halvane::engine
