// One of a level's three stars.
#pragma once

#include <array>

#include "ui/builder/builder.h"

namespace halvane::belvex {

inline constexpr int kMaxStars = 3;

class StarView final : public engine::Behaviour {
public:
    UiImage* StarImage = nullptr;
    std::array<SpritePtr, 2> StarSprites;  // unlit, lit

    void Setup(bool isActive);
    // Lights it with a small pop. False when it was lit already.
    bool Activate();

private:
    engine::TweenSlot _animation;
    bool _isActive = false;
};

using StarViewList = std::array<StarView*, kMaxStars>;

// Three unlit stars of that size, for a row.
StarViewList BuildStars(Builder& ui, float size);

}  // namespace halvane::belvex
