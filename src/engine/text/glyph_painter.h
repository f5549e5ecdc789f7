// Turns a laid-out text into quads.
#pragma once

#include "engine/render/draw_list.h"
#include "engine/text/text_block.h"

namespace halvane::engine {

struct GlyphPainter {
    DrawList& List;
    const Matrix4& Transform;
    const std::shared_ptr<const Font>& Typeface;
    Color Tint;
    float PixelsPerUnit;  // the logical pixels that one unit of the text is rasterised for
    // Puts each glyph on the window's pixel grid. The transform must be upright, and scale by exactly PixelsPerUnit.
    bool Snap = false;

    // `origin` is the lower left corner of the layout's box.
    void Draw(const TextLayout& layout, Vector2 origin) const;
};

}  // namespace halvane::engine
