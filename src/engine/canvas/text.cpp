/*
 * Connects a text block to its node: finds links under a screen point, reports sizes to the layout
 * and draws the glyphs.
 */
#include "engine/canvas/text.h"

#include "engine/math/math.h"
#include "engine/text/glyph_painter.h"

namespace halvane::engine {

std::optional<TextLink> Text::LinkAt(Vector2 screenPoint) const {
    const Rect box = GetRect().LocalRect();
    return _block.LinkAt(box.Size, Vector2(GetNode().InverseTransformPoint({screenPoint, 0})) - box.Position);
}

LayoutSize Text::Measure(int axis) const {
    const TextStyle& style = _block.Style();
    // The height depends on the rectangle's current width, so the width must be settled first.
    const float size = axis == 0 ? _block.PreferredWidth() : _block.PreferredHeight(GetRect().Size().x);
    // Text that can wrap or use a smaller font may be squeezed to nothing; other text insists on
    // its full size.
    const bool yields = style.MinSize > 0 || (axis == 0 && style.Wrap);
    return {.Min = yields ? 0 : size, .Preferred = size};
}

void Text::Draw(const DrawContext& context) const {
    // Text at rest is drawn pixel for pixel; text that is turned or being scaled, from the nearest power of two.
    const float rest = context.PixelsPerUnit;
    const Vector4 axes(Vector2(context.Transform[0]), Vector2(context.Transform[1]));
    // Comparing both axes catches rotation as well as scaling.
    const bool atRest = glm::distance(axes, Vector4(rest, 0, 0, rest)) < 1e-4f;
    const float scale = atRest ? rest : RasterScale(context.Transform);
    const GlyphPainter painter{context.List, context.Transform, GetFont(), context.Tint, scale, atRest};
    painter.Draw(Layout(), GetRect().LocalRect().Position);
}

}  // namespace halvane::engine
