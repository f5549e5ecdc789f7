#include "engine/text/world_text.h"

#include "engine/math/math.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/text/glyph_cache.h"

namespace halvane::engine {
namespace {

// Text that is right in front of the camera is magnified rather than rasterised larger than this.
constexpr float kMaxPixelsPerEm = 256;

}  // namespace

void WorldText::Draw(Painter& painter) {
    const Color base = FontMaterial ? FontMaterial->BaseColor : kWhite;
    const Color color{Tint.r * base.r, Tint.g * base.g, Tint.b * base.b, Tint.a * base.a};
    const TextLayout& layout = Block.Layout(Box);
    const Matrix4 transform =
        GetNode().LocalToWorld() * ComposeTransform({}, kNoRotation, Vector3(1 / kTextUnitsPerUnit));
    const float onScreen = RasterScale(transform * painter.View().PixelsPerUnitAt(GetNode().Position()));
    const float pixelsPerEm = std::min(layout.FontSize * onScreen * Atlas::Instance().PixelScale(), kMaxPixelsPerEm);
    if (color.a <= 0 || !(pixelsPerEm >= 1)) return;

    const float unitsPerPixel = layout.FontSize / pixelsPerEm;
    _list.Clear();
    for (const PlacedGlyph& glyph : layout.Glyphs) {
        const GlyphImage& image = GlyphCache::Instance().Get(Block.GetFont(), glyph.Id, pixelsPerEm);
        const Rect box{glyph.Pen - Box / 2.0f + image.Box.Position * unitsPerPixel, image.Box.Size * unitsPerPixel};
        if (image.Region.Source) _list.AddRect(box, Matrix4(1), image.Region, color);
    }
    painter.DrawFlat(_list, transform);
}

}  // namespace halvane::engine
