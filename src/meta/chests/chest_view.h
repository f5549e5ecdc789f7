// The picture of a chest, which wiggles until it is opened and then makes way for what it held.
#pragma once

#include "ui/builder/builder.h"

namespace halvane {

class ChestView final : public engine::Behaviour {
public:
    engine::Node* ChestLid = nullptr;

    void Setup();
    void Open();

private:
    engine::Tween RotateTo(float degrees, float duration) const;

    engine::TweenSlot _animation;
};

Part<ChestView> BuildChest(Builder& ui);

}  // namespace halvane
