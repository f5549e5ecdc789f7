/*
 * Takes a switch from pointer events to its new look. A click or a drag off it flips the state in
 * SetIsToggled, which shows the state, adds sound and vibration if animated, and then calls the
 * listeners. ShowState moves the knob, and ShowTheme sets sprites and colours if the element is
 * themeable.
 */
#include "ui/widgets/ui_switch.h"

#include "engine/tween/color_tweens.h"
#include "engine/tween/rect_tweens.h"
#include "ui/widgets/widget_sound.h"

namespace halvane {

void UiSwitch::SetIsToggled(bool isToggled, bool animated) {
    _isToggled = isToggled;
    ShowState(animated);
    if (animated) {
        PlayWidgetSound(Theme().Button.Sound);
        Contexts::sharedInstance().app.CreateEntity().isTapticSelectionFeedback(true);
    }
    // Comes last, when IsToggled already gives the new value. It is called even if the value did
    // not change.
    _onToggle.Call(*this);
}

void UiSwitch::OnPointerDown(const engine::PointerEvent&) {
    if (Element().IsEnabledInHierarchy()) _isPointerDown = true;
}

void UiSwitch::OnPointerClick(const engine::PointerEvent&) {
    if (!Element().IsEnabledInHierarchy()) return;
    // Cleared on the click, so that leaving the switch afterwards does not toggle it a second
    // time.
    _isPointerDown = false;
    SetIsToggled(!_isToggled, true);
}

void UiSwitch::OnPointerExit(const engine::PointerEvent& event) {
    if (_isPointerDown) OnPointerClick(event);
}

void UiSwitch::ShowState(bool animated) {
    const Vector2 target = _isToggled ? ToggleOnPosition : ToggleOffPosition;
    // A slide still running would otherwise go on moving the knob after it has been placed.
    _tween.Kill();
    if (animated) {
        _tween = engine::TweenAnchoredPosition(Knob->GetRect(), target, ToggleDuration);
    } else {
        Knob->GetRect().SetAnchoredPosition(target);
    }
    if (Element().IsThemeable) ShowTheme(animated);
}

void UiSwitch::ShowTheme(bool animated) {
    const IThemeConfig& theme = Theme();
    Outer->SetSprite(theme.SwitchOuterSprite);
    Inner->SetSprite(theme.SwitchInnerSprite);
    Knob->SetSprite(theme.SwitchKnobSprite);

    const bool enabled = Element().IsEnabledInHierarchy();
    Outer->SetColor(enabled ? theme.SwitchOuterColor : theme.SwitchOuterDisabledColor);
    Knob->SetColor(enabled ? theme.SwitchKnobColor : theme.SwitchKnobDisabledColor);

    const Color on = enabled ? theme.SwitchInnerOnColor : theme.SwitchInnerDisabledOnColor;
    const Color off = enabled ? theme.SwitchInnerOffColor : theme.SwitchInnerDisabledOffColor;
    _innerTween.Kill();
    if (animated) {
        _innerTween = engine::TweenColor(*Inner, _isToggled ? on : off, ToggleDuration);
    } else {
        Inner->SetColor(_isToggled ? on : off);
    }
}

}  // namespace halvane
