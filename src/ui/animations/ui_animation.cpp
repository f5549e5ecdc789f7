/*
 * Runs endless tweens behind a common switch. `Toggle` decides whether a request changes anything
 * and calls the start or stop hook of the concrete animation. Each start puts its target into a
 * known state before building the loop, and each stop kills the loop in `_animation` before it
 * touches the target.
 */
#include "ui/animations/ui_animation.h"

#include "engine/tween/node_tweens.h"
#include "engine/tween/rect_tweens.h"

namespace halvane {

using engine::Ease;
using engine::kLoopForever;
using engine::Sequence;

void UiAnimation::Toggle(bool active) {
    _active = active;
    // The first call skips the early return even when it asks for a stop, so that `StopAnimation`
    // hides a stripe or bubble that was left visible.
    if (!std::exchange(_initialized, true)) {
        Initialize();
    } else if (_playing == active) {
        return;
    }
    // On an inactive node `_active` becomes true but `_playing` stays false, so the
    // `Toggle(_active)` in `OnEnable` gets past the early return and starts the animation.
    _playing = active && GetNode().IsActiveInHierarchy();
    if (_playing) {
        StartAnimation();
    } else {
        StopAnimation();
    }
}

void UiAnimationExtensions::Toggle(std::span<UiAnimation* const> animations, bool animate) {
    for (UiAnimation* animation : animations) animation->Toggle(animate);
}

engine::Tween UiScaleAnimation::ScaleTo(float factor, float duration) {
    return engine::TweenScale(GetNode(), _initialScale * factor, duration).SetEase(Ease::InOutSine);
}

void UiScaleAnimation::StartAnimation() {
    _hasStarted = true;
    // A restart may interrupt the easing back, and the loop must not begin from a size in between.
    GetNode().SetLocalScale(_initialScale);
    _animation = MakeLoop();
}

void UiScaleAnimation::StopAnimation() {
    _animation.Kill();
    // Without an earlier start there is nothing to ease back from, so the scale is set at once.
    if (_hasStarted && IsRunning()) {
        _animation = ScaleTo(1, 0.6f);
    } else {
        GetNode().SetLocalScale(_initialScale);
    }
}

// One round takes 0.07 + 0.3 + 0.1 + 0.6 = 1.07 s and ends at the initial scale, so the loop
// repeats without a jump.
engine::Tween UiPulse::MakeLoop() {
    return Sequence(*this)
        .AppendInterval(0.07f)
        .Append(ScaleTo(0.95f, 0.3f))
        .AppendInterval(0.1f)
        .Append(ScaleTo(1, 0.6f))
        .SetLoops(kLoopForever);
}

engine::Tween UiScaleBounce::MakeLoop() {
    return ScaleTo(1.1f, 0.6f).SetLoops(kLoopForever, engine::LoopType::Yoyo);
}

void UiGlint::StartAnimation() {
    const float width = _glintStripe.SizeDelta().x;
    _glintStripe.GetNode().SetActive(true);
    _glintStripe.SetAnchors(_startAnchor, _startAnchor);
    // The stripe travels from one width left of the start anchor to one width right of the end
    // anchor, which with the default anchors takes it from outside one edge to outside the other.
    _glintStripe.SetAnchoredPosition({-width, 0});
    _animation = Sequence(*this)
                     .AppendInterval(0.9f)
                     .Append(engine::TweenAnchors(_glintStripe, _endAnchor, _endAnchor, 0.5f).SetEase(Ease::Linear))
                     .Join(engine::TweenAnchoredX(_glintStripe, width, 0.5f).SetEase(Ease::Linear))
                     .SetLoops(kLoopForever);
}

void UiGlint::StopAnimation() {
    _animation.Kill();
    _glintStripe.GetNode().SetActive(false);
}

void UiNotification::StartAnimation() {
    engine::Node& bubble = _notificationBubble.GetNode();
    bubble.SetActive(true);
    bubble.SetLocalRotation(kNoRotation);
    // A stop can come in the middle of a hop, so position and tilt are reset. The loop ends in
    // this same pose after 1.2 s.
    _notificationBubble.SetAnchoredPosition(_startPos);

    const auto tilt = [&](float degrees, float duration) {
        return engine::TweenLocalRotation(bubble, Vector3(0, 0, degrees), duration);
    };
    _animation = Sequence(*this)
                     .Append(engine::TweenAnchoredY(_notificationBubble, _startPos.y + 30, 0.3f))
                     .Append(tilt(10, 0.1f))
                     .Append(tilt(-10, 0.2f))
                     .Append(tilt(10, 0.2f))
                     .Append(tilt(0, 0.1f))
                     .Append(engine::TweenAnchoredY(_notificationBubble, _startPos.y, 0.3f))
                     .SetLoops(kLoopForever);
}

void UiNotification::StopAnimation() {
    _animation.Kill();
    _notificationBubble.GetNode().SetActive(false);
}

}  // namespace halvane
