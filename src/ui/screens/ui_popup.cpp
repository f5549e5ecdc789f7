/*
 * Fades and scales a popup between two looks. It is created in the hidden one, transparent and at
 * 0.8 of its size; Show and Resume lead to the full one, and Hide and Suspend lead back.
 */
#include "ui/screens/ui_popup.h"

#include "engine/tween/color_tweens.h"
#include "engine/tween/node_tweens.h"

namespace halvane {
namespace {

constexpr Vector3 kHiddenScale{0.8f, 0.8f, 1};

}  // namespace

void UiPopup::UpdateState() {
    // An element that is not themeable keeps the sprite and colour it was given.
    if (!Element().IsThemeable) return;
    Popup->SetSprite(Theme().PopupSprite);
    Popup->SetColor(Theme().PopupColor);
}

void UiPopup::OnCreate() {
    // The tweens name only their targets, so the hidden look must be in place before Show runs.
    CanvasGroup->SetAlpha(0);
    GetNode().SetLocalScale(kHiddenScale);
}

engine::Sequence UiPopup::MakeTransition(ModalState state) {
    const bool appears = state == ModalState::Show || state == ModalState::Resume;
    const bool instant = !Animate && (state == ModalState::Show || state == ModalState::Hide);
    const float duration = instant ? 0 : Theme().PopupAnimationDuration;
    return engine::Sequence(*this)
        .Append(engine::TweenAlpha(*CanvasGroup, appears ? 1 : 0, duration))
        .Join(engine::TweenScale(GetNode(), appears ? Vector3(1) : kHiddenScale, duration)
                  .SetEase(appears ? Theme().PopupAnimationEase : engine::kDefaultEase));
}

}  // namespace halvane
