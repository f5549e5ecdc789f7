/*
 * Takes over the currency of a won level, shows it on the level-end popup and sees that it is paid
 * once. Setup must run first, since the other steps work from the amount and the flags it stores.
 * From there the win is paid either by ClaimBonus, with the multiplied amount after a rewarded
 * video, or by Settle, with the plain amount when the popup goes. Both share `_claimed`, and
 * whichever comes first sets it, so the other pays nothing. The builder at the end lays out the
 * parts in one of two shapes and hands the view its pointers.
 */
#include "meta/level_end/bonus_currency_view.h"

#include <limits>

#include "app/config/currency_config.h"
#include "app/localization/localization.h"
#include "engine/tween/color_tweens.h"
#include "engine/tween/node_tweens.h"
#include "meta/currency/win_reward.h"
#include "meta/level/level_service.h"
#include "services/ads/ad_buttons.h"

namespace halvane {
namespace {

constexpr int kStarsForBonus = 3;

std::string AsGain(int amount) {
    return "+" + std::to_string(amount);
}

}  // namespace

void BonusCurrencyView::Setup(Contexts& contexts) {
    _contexts = &contexts;
    GameContext& game = contexts.game;
    const ICurrencyConfig& config = contexts.config.currency();

    // Not LevelFailed, which stays set when a late ring turns a loss into a win.
    const bool isWon = game.hasLevelEndCurrency();
    // Taking the currency removes it from the Game context, so `isWon` has to be read before this
    // line.
    _currency = TakeLevelEndCurrency(game);
    // Without a win there is nothing to pay. Starting as claimed turns both Settle and ClaimBonus
    // into no-ops.
    _claimed = !isWon;
    _showBonusParent =
        isWon && game.hasBelvexStars() && game.belvexStars().Value == kStarsForBonus &&
        LevelService::IsLevelInSequence(config.CurrencyMultiplierLevelStart, config.CurrencyMultiplierLevelInterval);

    // After a loss the view claims no room in the popup's column, and its whole panel is hidden.
    _layoutElement->SetIgnoreLayout(!isWon);
    _label->SetActive(isWon);
    // The room is there from the start if an offer is due, while the offer inside it stays
    // inactive until ShowAnimation. So nothing shifts when it appears. Without an offer the room
    // goes too, and the amount has the panel to itself.
    _offerRoom->SetActive(_showBonusParent);
    _bonusCurrencyParent->GetNode().SetActive(false);
    // Undoes what ClaimBonus did to the button and the mark, in case the view is set up again for
    // another win.
    _bonusButton->GetNode().SetActive(true);
    _claimedMark->SetActive(false);

    const Localization& texts = *contexts.app.localization().value;
    _bonusCurrency->SetText(AsGain(_currency));
    _multiplierLabel->SetText(texts.CurrencyMultiplier(std::to_string(config.CurrencyMultiplier)));
    _bonusCurrencyWithRewarded->SetText(std::to_string(MultipliedCurrency()));
}

// Runs twice when the bonus is claimed: once in the entrance to bring in the button, and again
// from ClaimBonus to present the mark in its place. Scale and alpha are therefore set back first,
// as an earlier run may have been cut short.
void BonusCurrencyView::ShowAnimation() {
    if (!_showBonusParent) return;
    engine::Node& offer = _bonusCurrencyParent->GetNode();
    offer.SetActive(true);
    offer.SetLocalScale(Vector3(1));
    _bonusCurrencyParent->SetAlpha(0);
    _show = engine::Sequence(*this)
                .Append(engine::TweenAlpha(*_bonusCurrencyParent, 1, 0.2f))
                .Join(engine::PunchScale(offer, {0.1f, 0.1f, 0}, 0.5f, 7));
}

void BonusCurrencyView::Settle() {
    // The flag is set before the payment, so repeated calls are harmless. The popup does call this
    // several times, on leaving, on destruction and on quitting.
    if (!std::exchange(_claimed, true)) PayWin(_contexts->game, _currency);
}

void BonusCurrencyView::OnCreate() {
    _bonusButton->AddClickListener(*this, [this] {
        ShowRewardedVideo(*_bonusButton, "bonus_currency_level_complete", Bind([this] { ClaimBonus(); }));
    });
}

void BonusCurrencyView::OnEnable() {
    engine::Node& label = _multiplierLabel->GetNode();
    _pulse = engine::Sequence(*this)
                 .Append(engine::TweenScale(label, 1.1f, 0.5f))
                 .Append(engine::TweenScale(label, 1, 0.5f))
                 .SetLoops(engine::kLoopForever);
}

// Killing the pulse leaves the label at whatever size it had reached, between 1 and 1.1, so the
// scale is put back for the next OnEnable.
void BonusCurrencyView::OnDisable() {
    _pulse.Kill();
    _multiplierLabel->GetNode().SetLocalScale(Vector3(1));
}

void BonusCurrencyView::ClaimBonus() {
    // The win may have been settled while the video was running, for example because the popup
    // closed. Then the plain amount has been paid and the bonus must not be added to it.
    if (std::exchange(_claimed, true)) return;
    PayWin(_contexts->game, MultipliedCurrency(), _bonusButton->GetNode().Position());
    _bonusButton->GetNode().SetActive(false);
    _claimedMark->SetActive(true);
    // With a currency of 20 and a multiplier of 5, the label changes from "+20" to "+100", the
    // total paid rather than an extra.
    _bonusCurrency->SetText(AsGain(MultipliedCurrency()));
    ShowAnimation();
}

int BonusCurrencyView::MultipliedCurrency() const {
    // Multiplied in 64 bits and then limited to the range of int: 2,000,000,000 times 2 gives
    // 2,147,483,647 instead of overflowing, and a negative product gives 0.
    const std::int64_t product = std::int64_t{_currency} * _contexts->config.currency().CurrencyMultiplier;
    return static_cast<int>(std::clamp<std::int64_t>(product, 0, std::numeric_limits<int>::max()));
}

Part<BonusCurrencyView> BuildBonusCurrency(Builder& ui, RewardShape shape) {
    using namespace metrics;
    constexpr float kOfferWidth = 328, kPadding = 24, kTallWidth = kOfferWidth + 2 * kPadding;
    const bool isWide = shape == RewardShape::Wide;
    const auto reward = ui.Column().Named("CurrencyReward");
    auto& view = reward.Add<BonusCurrencyView>();
    view._layoutElement = &reward.Layout();

    const auto amount = [&] {
        ui.Image("Coin").Size(isWide ? 104 : 128);
        view._bonusCurrency = ui.Text({}, 84).Named("RewardAmount");
    };
    const auto buttonFace = [&] {
        ui.Icon("IconVideo");
        view._bonusCurrencyWithRewarded = ui.Text({}, 56);
        ui.Image("Coin").Size(56);
    };
    const auto multiplierTag = [&] {
        ui.Panel(palette::kDanger, "Pill");
        view._multiplierLabel = ui.Text({}, 44, kWhite).Fill(Insets::Symmetric(8, 0));
    };
    const auto claimedMark = [&] {
        ui.Image("CheckBadge").Size(64);
        ui.Label("Currency.LevelComplete.BonusClaimed", UiLabelStyle::PopupTitle).FontSize(40).Align(align::kLeft);
    };
    // The button and the claimed mark both fill the offer, so one can take the other's place
    // without moving anything.
    const auto offer = [&] {
        const auto button = ui.Button("BonusButton", UiButtonStyle::Reward, buttonFace).Fill();
        button->Animations.push_back(ui.Glint(*button));
        ui.Inside(AnyPart(*button->Face), [&] {
            ui.Box("Multiplier", multiplierTag).Size(104, 64).At(align::kTopRight, {16, 36});
        });
        view._bonusButton = button;
        view._claimedMark = &ui.Row(claimedMark).Named("BonusClaimed").Gap(kSmallGap).Fill().GetNode();
    };
    const auto offerRoom = [&] {
        const auto room = ui.Box("OfferRoom", [&] { view._bonusCurrencyParent = &ui.Box("Offer", offer).Group(); });
        view._offerRoom = &room.Size(kOfferWidth, kTouchSize).GetNode();
    };
    const auto wide = [&] {
        ui.Panel(palette::kWell);
        ui.Row(amount).Gap(kSmallGap).Height(kTouchSize).GrowWidth();
        offerRoom();
    };
    const auto tall = [&] {
        ui.Panel(palette::kWell);
        const auto stack = ui.Column([&] {
            ui.Column(amount).Gap(0).GrowHeight();
            offerRoom();
        });
        stack.Width(kOfferWidth).GrowHeight();
    };
    ui.Inside(reward, [&] {
        const Insets padding = Insets::All(kPadding);
        // Despite its name, `_label` is the whole padded panel, with the amount and the offer room
        // in it. That is why Setup can hide everything through this one node.
        view._label =
            isWide ? &ui.Row(wide).Padding(padding).GetNode() : &ui.Column(tall).Padding(padding).Fill().GetNode();
    });
    if (!isWide) {
        // Given less width, it is cut off rather than squeezed, so it can slide open.
        reward.Layout().SetPreferredWidth(kTallWidth);
        reward.Add<engine::RectClip>();
    }
    return Part(view);
}

}  // namespace halvane
