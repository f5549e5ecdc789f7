// Looping animations that draw the eye, and that views and buttons switch on and off.
#pragma once

#include <span>

#include "engine/canvas/rect_transform.h"
#include "engine/tween/tween.h"

namespace halvane {

// A request to play waits for the node to become active; deactivating the node cancels it.
class UiAnimation : public engine::Behaviour {
public:
    void Play() { Toggle(true); }
    void Stop() { Toggle(false); }
    void Toggle(bool active);
    // What was last asked for.
    bool Active() const { return _active; }

protected:
    // Before the first start or stop.
    virtual void Initialize() {}
    virtual void StartAnimation() = 0;
    virtual void StopAnimation() = 0;

    engine::TweenSlot _animation;

private:
    void OnEnable() override { Toggle(_active); }
    void OnDisable() override { Toggle(false); }

    bool _initialized = false;
    bool _active = false;
    bool _playing = false;
};

namespace UiAnimationExtensions {

void Toggle(std::span<UiAnimation* const> animations, bool animate);
inline void Play(std::span<UiAnimation* const> animations) {
    Toggle(animations, true);
}
inline void Stop(std::span<UiAnimation* const> animations) {
    Toggle(animations, false);
}

}  // namespace UiAnimationExtensions

// Plays with the scale of its own node, and eases it back when it is stopped.
class UiScaleAnimation : public UiAnimation {
protected:
    engine::Tween ScaleTo(float factor, float duration);

private:
    virtual engine::Tween MakeLoop() = 0;

    void Initialize() final { _initialScale = GetNode().LocalScale(); }
    void StartAnimation() final;
    void StopAnimation() final;

    Vector3 _initialScale{1};
    bool _hasStarted = false;
};

class UiPulse final : public UiScaleAnimation {
    engine::Tween MakeLoop() override;
};

class UiScaleBounce final : public UiScaleAnimation {
    engine::Tween MakeLoop() override;
};

// Sweeps a stripe across the stripe's parent.
class UiGlint final : public UiAnimation {
public:
    explicit UiGlint(engine::RectTransform& stripe, Vector2 startAnchor = {0, 1}, Vector2 endAnchor = {1, 0})
        : _glintStripe(stripe), _startAnchor(startAnchor), _endAnchor(endAnchor) {}

private:
    void StartAnimation() override;
    void StopAnimation() override;

    engine::RectTransform& _glintStripe;
    Vector2 _startAnchor;
    Vector2 _endAnchor;
};

// Shows a bubble that hops and wobbles.
class UiNotification final : public UiAnimation {
public:
    explicit UiNotification(engine::RectTransform& bubble) : _notificationBubble(bubble) {}

private:
    void Initialize() override { _startPos = _notificationBubble.AnchoredPosition(); }
    void StartAnimation() override;
    void StopAnimation() override;

    engine::RectTransform& _notificationBubble;
    Vector2 _startPos{};
};

}  // namespace halvane
