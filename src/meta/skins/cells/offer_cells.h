// The cells whose skin is had from a button on the cell: for its price, or for a video.
#pragma once

#include "meta/skins/cells/skin_selection_base.h"

namespace halvane {

class SkinSelectionOfferView : public SkinSelectionBase {
public:
    UiButton* BuyButton = nullptr;
    engine::CanvasGroup* RotatorImage = nullptr;  // turns behind the icon once the skin is won

    void OnDestroyed(GameEntity& entity) override;
    void PlayUnlockAnimation() override;

private:
    void OnCreate() override;

    engine::TweenSlot _unlock;
};

// The price is the skin's unlock order.
class SkinSelectionBuyUnlockView final : public SkinSelectionOfferView, public IAnyCurrencyListener {
public:
    UiLabel* CostLabel = nullptr;

    void Link(Contexts& contexts, GameEntity& entity) override;
    void Unlink() override;

    void OnAnyCurrency(GameEntity&, int) override { UpdateCurrency(); }

private:
    void RefreshView() override;
    void TryUnlock() override;

    int Price() const { return Skin().skinUnlockOrder().Value; }
    bool CanBuy() const { return !IsOwned() && _contexts->game.currency().Value >= Price(); }
    void UpdateCurrency() { BuyButton->Element().SetEnabled(CanBuy()); }
};

class SkinSelectionVideoView : public SkinSelectionOfferView {
public:
    std::vector<engine::Node*> ShowObjects;  // shown while the skin is neither owned nor unlockable

protected:
    void RefreshView() override;
    void UnlockByVideo(const std::string& trigger);
};

// Offers the video only for a skin whose bar was filled, and which was then declined.
class SkinSelectionProgressUnlockView final : public SkinSelectionVideoView,
                                              public ISkinUnlockableListener,
                                              public ISkinUnlockableRemovedListener {
public:
    void Link(Contexts& contexts, GameEntity& entity) override;
    void Unlink() override;

    void OnSkinUnlockable(GameEntity&) override { RefreshView(); }
    void OnSkinUnlockableRemoved(GameEntity&) override { RefreshView(); }

private:
    void RefreshView() override;
    void TryUnlock() override;
};

class SkinSelectionRewardedUnlockView final : public SkinSelectionVideoView {
    void TryUnlock() override { UnlockByVideo("skin_unlock_rewarded"); }
};

}  // namespace halvane
