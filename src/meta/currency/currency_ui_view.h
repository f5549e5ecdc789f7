// The balance, as shown on any screen or popup. Flying coins make for the one that was enabled last.
#pragma once

#include "ui/builder/builder.h"

namespace halvane {

enum class BalanceVisibility {
    Always,
    FromGain,    // fades in for the first coins that fly to it, or when it is shown
    DuringGain,  // and fades out again when they have arrived
};

class CurrencyUiView final : public engine::Behaviour, public IAnyCurrencyListener {
public:
    // Without a group it cannot fade, and is always seen.
    CurrencyUiView(UiLabel& moneyText, engine::Node& icon, engine::CanvasGroup* canvasGroup, bool stayVisibleAfterGain)
        : _moneyText(moneyText), _icon(icon), _canvasGroup(canvasGroup), _stayVisibleAfterGain(stayVisibleAfterGain) {}

    // Fades in time with a flight of coins that starts now.
    void SetVisible(bool visible);
    void Show(float duration, float delay) { Fade(true, duration, delay); }
    void Hide(float duration, float delay) { Fade(false, duration, delay); }

    // Of the icon, in logical screen pixels.
    Vector2 GetPosition() const { return _icon.Position(); }

    void OnAnyCurrency(GameEntity& entity, int value) override;

private:
    void OnCreate() override { Hide(0, 0); }
    void OnEnable() override;
    void OnDisable() override;

    void Fade(bool visible, float duration, float delay);
    void CountTo(int value);
    void ShowValue(int value);

    UiLabel& _moneyText;
    engine::Node& _icon;
    engine::CanvasGroup* _canvasGroup;
    bool _stayVisibleAfterGain;

    ecs::ListenerEntity<GameEntity> _listener;
    int _currentValue = 0;
    bool _visible = false;
    engine::TweenSlot _count, _pulse, _fade;
};

// A white pill with a coin and the balance, 280 by 96. Place it with At.
Part<CurrencyUiView> BuildBalance(Builder& ui, BalanceVisibility visibility = BalanceVisibility::Always);

}  // namespace halvane
