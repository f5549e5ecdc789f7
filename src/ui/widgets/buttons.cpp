/*
 * Turns pointer events into a button's look, sounds and click calls. UiButtonBase decides whether
 * to respond and which look applies, and the ShowLook of the concrete button paints it from the
 * theme. A press marks the button as held and shrinks its face; a release or a disabling undoes
 * both.
 */
#include "ui/widgets/buttons.h"

#include "engine/tween/node_tweens.h"
#include "ui/widgets/widget_sound.h"

namespace halvane {
namespace {

constexpr float kHeldScale = 0.96f;
constexpr float kDisabledContentAlpha = 0.6f;
constexpr float kReleaseDuration = 0.18f;

}  // namespace

bool UiButtonBase::RespondsToInteraction() const {
    return IsInteractable && !_onClick.IsEmpty() && Element().IsEnabledInHierarchy();
}

void UiButtonBase::UpdateState() {
    ShowRestingLook();
    UiAnimationExtensions::Toggle(Animations, Element().IsEnabledInHierarchy());
}

void UiButtonBase::OnPointerDown(const engine::PointerEvent&) {
    if (!RespondsToInteraction()) return;
    _isHeld = true;
    if (Element().IsThemeable) ShowLook(Look::Down);
    // A release from the press before may still be running, and would scale the face up again
    // while it is held.
    _release.Kill();
    if (Face) Face->SetLocalScale({kHeldScale, kHeldScale, 1});
    PlayWidgetSound(Sound());
}

// Also when it has stopped responding meanwhile, or it would stay down.
void UiButtonBase::OnPointerUp(const engine::PointerEvent&) {
    // Clears the flag and tests its old value in one step, so a release whose press was ignored
    // does nothing.
    if (!std::exchange(_isHeld, false)) return;
    ShowRestingLook();
    if (Face) _release = engine::TweenScale(*Face, 1, kReleaseDuration).SetEase(engine::Ease::OutBack).SetUnscaled();
}

void UiButtonBase::OnPointerClick(const engine::PointerEvent&) {
    if (!RespondsToInteraction()) return;
    if (ClickPitch() != 0) PlayWidgetSound(Sound(), ClickPitch());
    _onClick.Call(*this);
}

Color UiButtonBase::ColorOf(const UiImageButtonStyleContent& style, Look look) {
    return look == Look::Up ? style.UpColor : look == Look::Down ? style.DownColor : style.DisabledColor;
}

void UiButtonBase::OnCreate() {
    if (HitArea) HitArea->SetColor(kClear);
}

// Resets everything at once instead of animating, or the button could come back with its face
// still at 0.96.
void UiButtonBase::OnDisable() {
    _isHeld = false;
    _release.Kill();
    if (Face) Face->SetLocalScale(Vector3(1));
}

void UiButtonBase::ShowRestingLook() {
    if (Element().IsThemeable) ShowLook(Element().IsEnabledInHierarchy() ? Look::Up : Look::Disabled);
}

void UiButton::ShowLook(Look look) {
    const UiButtonStyleContent& style = Theme().StyleOf(Style);
    Image->SetSprite(style.Sprite);
    Image->SetColor(ColorOf(style, look));
    if (Label) Label->Style = style.LabelStyle;
    // The colour comes by way of the label style, so icon and text match in each look.
    if (Icon) Icon->SetColor(Theme().StyleOf(style.LabelStyle).Color);
    if (Content) Content->SetAlpha(look == Look::Disabled ? kDisabledContentAlpha : 1);
}

void UiBottomUiButton::ShowLook(Look look) {
    const UiBottomUiButtonStyleContent& style = Theme().BottomUiButton;
    Frame->SetColor(style.BorderColor);
    Icon->SetColor(style.IconColor);
    Label->SetColor(style.LabelColor);
    CanvasGroup->SetAlpha(look == Look::Up ? 1 : look == Look::Down ? style.AlphaOnPress : style.AlphaOnDisable);
}

}  // namespace halvane
