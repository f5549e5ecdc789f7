/*
 * Shows the balance as a number beside a coin and keeps it in step with flying coins. A change of
 * Currency is shown at once when no flight has been requested; otherwise the view fades in and
 * counts to the new value while the icon pulses. While enabled, it also offers its icon as the
 * target of flights. Visibility goes through Fade, which replaces a running fade, and the end of a
 * count decides whether the view stays.
 */
#include "meta/currency/currency_ui_view.h"

#include "app/config/currency_config.h"
#include "engine/tween/color_tweens.h"
#include "engine/tween/node_tweens.h"

namespace halvane {
namespace {

constexpr float kFadeDuration = 0.3f;
constexpr float kHideDelay = 0.5f;

const ICurrencyConfig& Config() {
    return Contexts::sharedInstance().config.currency();
}

float TimeToFirstCoin() {
    return Config().FlyingMoneyDuration - 2 * Config().FlyingMoneyDelay;
}

}  // namespace

void CurrencyUiView::SetVisible(bool visible) {
    if (visible == _visible) return;
    // Showing is timed to end as the first coin lands: with a flight duration of 1.2 and a delay
    // of 0.2, that is at 0.8, so the fade of 0.3 waits 0.5.
    Fade(visible, kFadeDuration, visible ? std::max(TimeToFirstCoin() - kFadeDuration, 0.0f) : kHideDelay);
}

void CurrencyUiView::OnAnyCurrency(GameEntity&, int value) {
    if (Contexts::sharedInstance().game.GetGroup(GameMatcher::StartFlyingParticles()).IsEmpty()) {
        // Finished before the new value is shown, or the running count would go on to overwrite it
        // with an older one.
        _count.Complete();
        ShowValue(value);
    } else {
        SetVisible(true);
        CountTo(value);
    }
}

void CurrencyUiView::OnEnable() {
    GameContext& game = Contexts::sharedInstance().game;
    _listener.Create(game).AddAnyCurrencyListener(*this);
    _listener->AddTargetFlyingParticles(FlyingParticleType::Currency, [this] { return GetPosition(); });
    ShowValue(game.hasCurrency() ? game.currency().Value : 0);
}

// Leaves everything as its animations would have.
void CurrencyUiView::OnDisable() {
    _listener.Reset();
    // Must come before the count is killed, since it asks whether one is running. Such a count
    // would have ended by setting _stayVisibleAfterGain. The number needs no settling, as OnEnable
    // reads it afresh.
    Fade(_count.IsActive() ? _stayVisibleAfterGain : _visible, 0, 0);
    _count.Kill();
    _pulse.Kill();
    _icon.SetLocalScale(Vector3(1));
}

void CurrencyUiView::Fade(bool visible, float duration, float delay) {
    _visible = visible;
    // Without a group the wish is just remembered, which is why the Hide in OnCreate leaves an
    // Always balance in view.
    if (!_canvasGroup) return;
    _fade.Kill();
    if (duration + delay > 0) {
        _fade = engine::TweenAlpha(*_canvasGroup, visible ? 1 : 0, duration).SetDelay(delay);
    } else {
        _canvasGroup->SetAlpha(visible ? 1 : 0);
    }
}

void CurrencyUiView::CountTo(int value) {
    // A float cannot hold a large balance.
    const double from = _currentValue, gain = value - from;
    // Fractions are cut off, so from 100 to 103 the halfway point shows 101. A gain of 1 therefore
    // changes the number at the very end, and its count is shortened to end with the first coin.
    const auto step = [this, from, gain](float progress) {
        const auto whole = static_cast<int>(from + gain * progress);
        // Many steps fall on the same whole number; going on would restart the pulse each time.
        if (whole == _currentValue) return;
        if (whole > _currentValue) {
            _pulse = engine::Sequence(*this)
                         .Append(engine::TweenScale(_icon, 1.1f, 0.2f))
                         .Append(engine::TweenScale(_icon, 1, 0.1f));
        }
        ShowValue(whole);
    };
    // Eased in, so that most of the count comes while the coins arrive.
    _count = engine::TweenValue(*this, 0.0f, 1, gain == 1 ? TimeToFirstCoin() : Config().FlyingMoneyDuration, step)
                 .SetEase(engine::Ease::InCubic)
                 .OnComplete([this] { SetVisible(_stayVisibleAfterGain); });
}

void CurrencyUiView::ShowValue(int value) {
    _currentValue = value;
    _moneyText.SetText(std::to_string(value));
}

Part<CurrencyUiView> BuildBalance(Builder& ui, BalanceVisibility visibility) {
    engine::Node* icon = nullptr;
    UiLabel* text = nullptr;
    const auto pill = ui.Chip([&] {
        icon = &ui.Image("Coin").GetNode();
        text = ui.Text("0").Named("Amount").GrowWidth();
    });
    pill.Named("Balance").Width(280).Padding({12, 24, 8, 8});
    engine::CanvasGroup* const group = visibility == BalanceVisibility::Always ? nullptr : &pill.Group();
    return Part(pill.Add<CurrencyUiView>(*text, *icon, group, visibility != BalanceVisibility::DuringGain));
}

}  // namespace halvane
