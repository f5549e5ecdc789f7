// Text in the world, centred on its node in the node's xy plane.
#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/drawable.h"
#include "engine/text/text_block.h"

namespace halvane::engine {

class WorldText final : public Drawable {
public:
    // As for sprites, so that a font size means what it does on a canvas.
    static constexpr float kTextUnitsPerUnit = 100;

    TextBlock Block;
    Vector2 Box{1000, 200};  // text units
    Color Tint = kWhite;
    MaterialPtr FontMaterial;  // optional; its base colour multiplies the tint

    void Draw(Painter& painter) override;

private:
    DrawList _list;
};

}  // namespace halvane::engine
