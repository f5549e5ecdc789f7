/*
 * Draws a sprite, or a plain tinted rectangle, as one centred quad whose raster follows its size
 * on screen.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/render/camera.h"
#include "engine/scene/node.h"

namespace halvane::engine {

void SpriteRenderer::Draw(Painter& painter) {
    const Vector2 size = Size.value_or(Sprite ? Sprite->Size() / kSpriteUnitsPerUnit : Vector2(0));
    if (Tint.a <= 0 || size.x <= 0 || size.y <= 0) return;

    const Matrix4& transform = GetNode().LocalToWorld();
    TextureRegion region;
    if (Sprite) {
        const Vector2 stretch = size / Sprite->Size();
        const float pixelsPerUnit = painter.View().PixelsPerUnitAt(GetNode().Position());
        // The larger stretch decides: a 100 by 100 sprite shown 2 by 1 units contributes 0.02, not
        // 0.01.
        region = Sprite->Region(RasterScale(transform) * std::max(stretch.x, stretch.y) * pixelsPerUnit);
    }
    _list.Clear();
    _list.AddRect({-size / 2.0f, size}, Matrix4(1), region, Tint);
    painter.DrawFlat(_list, transform);
}

}  // namespace halvane::engine
