// Small views that show a skin's picture, or the colour behind one.
#pragma once

#include "engine/canvas/image.h"

namespace halvane {

// A skin's picture that can be switched on and off.
class SkinIconView : public engine::Behaviour {
public:
    engine::Image* Icon = nullptr;

    void SetActive(bool isActive) { GetNode().SetActive(isActive); }
    void SetIcon(std::shared_ptr<const engine::Sprite> sprite) { Icon->SetSprite(std::move(sprite)); }
};

// The skin that a chest held, and the best one that the chests can hold.
class SkinRewardView final : public SkinIconView {};
class BestRewardView final : public SkinIconView {};

// Takes the skin config's tile colour before its first frame.
class BackgroundView final : public engine::Behaviour {
public:
    engine::Image* Image = nullptr;

private:
    void OnStart() override;
};

}  // namespace halvane
