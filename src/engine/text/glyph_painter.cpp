/*
 * Turns the placed glyphs of a layout into textured quads in the draw list, with untextured strips
 * as underlines. Layouts are in the text's units and glyph images in pixels, and the density
 * converts between them. Without Snap the quads go through the transform; with it, DrawSnapped
 * transforms the pen itself and hands over an identity matrix for the glyph.
 */
#include "engine/text/glyph_painter.h"

#include "engine/math/math.h"
#include "engine/text/glyph_cache.h"

namespace halvane::engine {
namespace {

// In ems.
constexpr float kUnderlineDepth = 0.16f;
constexpr float kUnderlineThickness = 0.06f;
// Above this many pixels to the em, nobody sees a glyph that is half a pixel out of place.
constexpr float kLargestPhasedSize = 40;

void DrawSnapped(const GlyphPainter& painter, std::uint32_t glyph, float pixelsPerEm, Vector2 pen, Color color) {
    const float pixelScale = Atlas::Instance().PixelScale();
    const float phases = pixelsPerEm > kLargestPhasedSize ? 1 : GlyphCache::kPhases;
    const Vector2 exact = Vector2(painter.Transform * Vector4(pen, 0, 1)) * pixelScale;
    // With three phases, x = 10.7 gives 32 steps, which is pixel 10 and phase 2. Rounding down
    // keeps the phase from 0 to 2 for a negative x as well.
    const float steps = std::round(exact.x * phases);
    const Vector2 pixel(std::floor(steps / phases), std::round(exact.y));
    const GlyphImage& image =
        GlyphCache::Instance().Get(painter.Typeface, glyph, pixelsPerEm, int(steps - pixel.x * phases));
    if (!image.Region.Source) return;
    const Rect box{(pixel + image.Box.Position) / pixelScale, image.Box.Size / pixelScale};
    painter.List.AddRect(box, Matrix4(1), image.Region, color);
}

}  // namespace

void GlyphPainter::Draw(const TextLayout& layout, Vector2 origin) const {
    const float density = PixelsPerUnit * Atlas::Instance().PixelScale();
    const float pixelsPerEm = layout.FontSize * density;
    // At least one whole pixel, so that small text keeps its underline: 20 pixels to the em give
    // 1.2, drawn as 1.
    const float underline = std::max(1.0f, std::round(kUnderlineThickness * pixelsPerEm)) / density;

    for (const PlacedGlyph& glyph : layout.Glyphs) {
        // A colour from the markup replaces the tint but is still multiplied by its alpha, so
        // coloured words fade with the rest.
        const Color color = glyph.Style.Tint ? glyph.Style.Tint->WithAlpha(glyph.Style.Tint->a * Tint.a) : Tint;
        if (color.a <= 0) continue;
        const Vector2 pen = origin + glyph.Pen;
        if (Snap) {
            DrawSnapped(*this, glyph.Id, pixelsPerEm, pen, color);
        } else if (const auto& image = GlyphCache::Instance().Get(Typeface, glyph.Id, pixelsPerEm);
                   image.Region.Source) {
            List.AddRect({pen + image.Box.Position / density, image.Box.Size / density}, Transform, image.Region,
                         color);
        }
        // This does not depend on an image, so the spaces between underlined words get their strip
        // too.
        if (glyph.Style.Underlined) {
            const Vector2 start(pen.x, pen.y - kUnderlineDepth * layout.FontSize);
            List.AddRect({start, {glyph.Advance, underline}}, Transform, {}, color);
        }
    }
}

}  // namespace halvane::engine
