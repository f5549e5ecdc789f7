/*
 * Slides screens by their anchors, either over time or under the finger. A transition runs to the
 * resting place of its state, while a drag seeks along a tween of its own. The next transition
 * kills that tween and slides on from where the drag left the screen.
 */
#include "ui/screens/ui_screen.h"

#include "engine/tween/rect_tweens.h"

namespace halvane {

// The setup runs only while no drag tween is active, so later calls of the same drag just seek.
// With the default anchors, a progress of 0.25 puts the left edge of a shown screen at 0.25 and
// that of a suspended one at -0.75.
void UiScreen::Drag(float progress, ModalState state) {
    if (!_dragTween.IsActive()) {
        // Left running, these would fight the drag and add the listeners in the middle of it.
        ShowTween().Complete();
        ResumeTween().Complete();
        // The buttons stay deaf until the end of a Show or Resume adds the listeners again.
        StopListening();
        if (state != ModalState::Show && state != ModalState::Suspend) return;
        // One linear second, so that the progress is the time.
        _dragTween = SlideTo(state == ModalState::Show ? HideAnchorMin() : ShowAnchorMin(), 1, engine::Ease::Linear);
    }
    _dragTween.Seek(progress);
}

void UiScreen::KillTweens() {
    UiModal::KillTweens();
    _dragTween.Kill();
}

void UiScreen::OnCreate() {
    // Starts out where Hide ends, so that the first Show has a way to slide.
    GetRect().SetAnchors(HideAnchorMin(), HideAnchorMin() + 1.0f);
}

engine::Sequence UiScreen::MakeTransition(ModalState state) {
    Vector2 target = ShowAnchorMin();
    if (state == ModalState::Hide) target = HideAnchorMin();
    if (state == ModalState::Suspend) target = SuspendAnchorMin();
    return SlideTo(target, AnimationDuration(), AnimationEase());
}

engine::Sequence UiScreen::SlideTo(Vector2 anchorMin, float duration, engine::Ease ease) {
    return engine::Sequence(*this).Append(
        engine::TweenAnchors(GetRect(), anchorMin, anchorMin + 1.0f, duration).SetEase(ease));
}

void ModalUiScreen::Drag(float progress) {
    const GameEntity* const entity = LinkedEntity();
    // The entity's state tells which way to go: out for a shown screen, in for a suspended one.
    if (entity && entity->hasModalState()) GetUiScreen().Drag(progress, entity->modalState().Value);
}

}  // namespace halvane
