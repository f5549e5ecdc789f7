// What lies over one chest: its touch area, the button that opens it for a video, and its reward.
#pragma once

#include "meta/skins/skin_picture_views.h"
#include "ui/builder/builder.h"

namespace halvane {

class CoinRewardView final : public engine::Behaviour {
public:
    UiLabel* CoinLabel = nullptr;
};

class ChestContentView final : public engine::Behaviour {
public:
    UiButton* TapArea = nullptr;
    UiButton* RewardedButton = nullptr;
    engine::RectTransform* Inside = nullptr;
    UiImage* Flare = nullptr;
    halvane::SkinRewardView* SkinRewardView = nullptr;
    CoinRewardView* CoinReward = nullptr;

    void Setup();
    // What opens the chest, after a tap or a video. It may be empty.
    void SetClickAction(std::function<void()> action) { _clickAction = std::move(action); }

    // Each opens it for good.
    void ShowSkinReward(SpritePtr icon);
    void GrantCoins(GameContext& game, int amount);

    // From now on only a video opens it.
    void RequireVideo();

private:
    void OnCreate() override;

    void RunClickAction() const;
    void Open();

    std::function<void()> _clickAction;
    bool _isOpen = false;
    engine::TweenSlot _opening, _flareLoop;
};

// Fills its parent, with the reward in a square at the top and the video button at the bottom.
Part<ChestContentView> BuildChestContent(Builder& ui, float rewardSize);

}  // namespace halvane
