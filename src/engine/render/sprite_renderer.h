// Shows a sprite in the world, centred on its node in the node's xy plane.
#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/drawable.h"
#include "engine/render/sprite.h"

namespace halvane::engine {

class SpriteRenderer : public Drawable {
public:
    static constexpr float kSpriteUnitsPerUnit = 100;

    SpritePtr Sprite;  // a plain rectangle when null
    Color Tint = kWhite;
    // In the node's units. When unset it is a hundredth of the sprite's own size.
    std::optional<Vector2> Size;

    void Draw(Painter& painter) override;

private:
    DrawList _list;
};

}  // namespace halvane::engine
