/*
 * Lays the block out in its box, picks a raster size from how large the text appears on screen,
 * and paints the glyphs in text units under a transform that shrinks them to world units.
 */
#include "engine/text/world_text.h"

#include "engine/math/math.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/text/glyph_painter.h"

namespace halvane::engine {
namespace {

// Text that is right in front of the camera is magnified rather than rasterised larger than this.
constexpr float kMaxPixelsPerEm = 256;

}  // namespace

void WorldText::Draw(Painter& painter) {
    const Color color = FontMaterial ? Multiply(Tint, FontMaterial->BaseColor) : Tint;
    const TextLayout& layout = Block.Layout(Box);
    const Matrix4 transform =
        GetNode().LocalToWorld() * ComposeTransform({}, kNoRotation, Vector3(1 / kTextUnitsPerUnit));
    const float onScreen = RasterScale(transform * painter.View().PixelsPerUnitAt(GetNode().Position()));
    const float pixelsPerEm = std::min(layout.FontSize * onScreen * Atlas::Instance().PixelScale(), kMaxPixelsPerEm);
    // Negated so that NaN returns too. A font size of 0 also ends here, before the division below.
    if (color.a <= 0 || !(pixelsPerEm >= 1)) return;

    // Equals `onScreen` unless the cap took hold: size 40 at 10 pixels per unit and a pixel scale
    // of 1 wants 400, gets 256, and the scale becomes 6.4.
    const float scale = pixelsPerEm / (layout.FontSize * Atlas::Instance().PixelScale());
    _list.Clear();
    GlyphPainter{_list, Matrix4(1), Block.GetFont(), color, scale}.Draw(layout, Box * -0.5f);
    painter.DrawFlat(_list, transform);
}

}  // namespace halvane::engine
