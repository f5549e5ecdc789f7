// A soft spot on the floor below a node, which tells the eye how high it is and where it will land.
#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/drawable.h"
#include "engine/render/sprite.h"

namespace halvane::belvex {

class FloorShadow final : public engine::Drawable {
public:
    void Draw(engine::Painter& painter) override;

private:
    void OnCreate() override;

    engine::SpritePtr _sprite;
    float _floorHeight = 0;
    engine::DrawList _list;
};

}  // namespace halvane::belvex
