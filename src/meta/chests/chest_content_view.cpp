/*
 * Runs the part of a chest that the player touches, from closed to open. A tap, or a finished
 * video once RequireVideo has been called, runs the click action, whose owner answers with
 * ShowSkinReward or GrantCoins. Both of those end in Open, which marks the chest as open and lets
 * the reward pop out. Setup brings it all back to closed.
 */
#include "meta/chests/chest_content_view.h"

#include "engine/tween/color_tweens.h"
#include "engine/tween/node_tweens.h"
#include "engine/tween/rect_tweens.h"
#include "meta/currency/currency_requests.h"
#include "services/ads/ad_buttons.h"

namespace halvane {

void ChestContentView::Setup() {
    // Tweens stop first, since a running one would overwrite the scale set below. The click action
    // is left alone.
    _opening.Kill();
    _flareLoop.Kill();
    Inside->GetNode().SetLocalScale(Vector3(0));
    Flare->GetNode().SetActive(false);
    SkinRewardView->SetActive(false);
    CoinReward->GetNode().SetActive(false);
    RewardedButton->GetNode().SetActive(false);
    RewardedButton->IsInteractable = true;
    TapArea->IsInteractable = true;
    _isOpen = false;
}

void ChestContentView::ShowSkinReward(SpritePtr icon) {
    SkinRewardView->SetIcon(std::move(icon));
    SkinRewardView->SetActive(true);
    Flare->GetNode().SetActive(true);
    Flare->SetAlpha(0);
    // This fade ends by itself, while the endless turn below is kept in a slot so that Setup can
    // stop it.
    engine::TweenAlpha(*Flare, 1, 0.3f).SetDelay(0.2f);
    // A full turn at even speed ends where it began, so the loop shows no jump.
    _flareLoop = engine::TweenTurn(Flare->GetNode(), {0, 0, 360}, 5)
                     .SetEase(engine::Ease::Linear)
                     .SetLoops(engine::kLoopForever);
    Open();
}

void ChestContentView::GrantCoins(GameContext& game, int amount) {
    CoinReward->CoinLabel->SetText(std::to_string(amount));
    CoinReward->GetNode().SetActive(true);
    // The touch area's position is handed over as the place the coins come from.
    GrantCurrency(game, "chest", amount, TapArea->GetNode().Position());
    Open();
}

void ChestContentView::RequireVideo() {
    TapArea->IsInteractable = false;
    // An open chest gets no button, so the reward must be shown before this is called.
    RewardedButton->GetNode().SetActive(!_isOpen);
}

void ChestContentView::OnCreate() {
    TapArea->AddClickListener(*this, [this] { RunClickAction(); });
    RewardedButton->AddClickListener(
        *this, [this] { ShowRewardedVideo(*RewardedButton, "chest_open", Bind([this] { RunClickAction(); })); });
}

void ChestContentView::RunClickAction() const {
    // A late click or video on an open chest does nothing, so its reward is not given twice.
    if (_clickAction && !_isOpen) _clickAction();
}

// The reward grows from 0.2 to 0.7 seconds. Meanwhile it hops: up 80 from 0.2 to 0.4, and back
// down from 0.4 to 0.6.
void ChestContentView::Open() {
    _isOpen = true;
    _opening = engine::Sequence(*this)
                   .Insert(0.2f, engine::TweenScale(Inside->GetNode(), 1, 0.5f))
                   .Join(engine::TweenAnchoredY(*Inside, 80, 0.2f).SetEase(engine::Ease::OutQuad))
                   .Insert(0.4f, engine::TweenAnchoredY(*Inside, 0, 0.2f).SetEase(engine::Ease::InQuad));
}

// Skin and coins are both built into the same box, and Setup hides them until one is chosen. The
// skin's image starts without a sprite, which ShowSkinReward supplies.
Part<ChestContentView> BuildChestContent(Builder& ui, float rewardSize) {
    const auto content = ui.Box("Content");
    auto& view = content.Add<ChestContentView>();
    const auto inside = [&] {
        view.Flare = ui.Image("Rays").Named("Flare").Size(400).Tint(palette::kGold);
        const auto skin = ui.Image({}).Named("SkinReward").Size(208);
        view.SkinRewardView = &skin.Add<SkinRewardView>();
        view.SkinRewardView->Icon = skin->Image;

        const auto coins = ui.Column().Named("CoinReward").Gap(0);
        view.CoinReward = &coins.Add<CoinRewardView>();
        ui.Inside(coins, [&] {
            ui.Image("Coin").Size(128);
            view.CoinReward->CoinLabel = ui.Text({}, 64);
        });
    };
    const auto videoFace = [&] {
        ui.Icon("IconVideo").Size(48);
        ui.Label("Chests.OpenWithAdLabel", UiLabelStyle::ButtonText).FontSize(44).Tint(palette::kInk);
    };
    ui.Inside(content, [&] {
        view.TapArea =
            ui.TapArea("ChestButton", [&] { view.Inside = ui.Box("Inside", inside); }).Size(rewardSize).At(align::kTop);
        view.RewardedButton = ui.Button("RewardedButton", UiButtonStyle::Reward, videoFace).At(align::kBottom);
    });
    return Part(view);
}

}  // namespace halvane
