// Animations over time: tweens of values, sequences of tweens, and delayed calls. Shortcuts are in node_tweens.h,
// color_tweens.h and rect_tweens.h.
//
//     _show = Sequence(*this)
//                 .Append(TweenAlpha(*Group, 1, 0.3f))
//                 .Join(TweenScale(GetNode(), 1, 0.3f).SetEase(Ease::OutBack))
//                 .OnComplete([this] { AddListeners(); });
//
// Each belongs to an owner and ends with it, without a callback. It plays from the next tween step on, which follows
// the behaviours' updates, and reads its start value only when its turn comes. Callbacks may make and kill tweens.
#pragma once

#include <functional>
#include <memory>
#include <type_traits>

#include "engine/core/ref.h"
#include "engine/math/math.h"
#include "engine/tween/ease.h"

namespace halvane::engine {

class Timeline;

enum class LoopType { Restart, Yoyo };
inline constexpr int kLoopForever = -1;

// A checked handle: copies refer to the same animation, and every call does nothing once that has ended.
// Times are seconds.
class Tween {
public:
    using Callback = std::function<void()>;

    Tween() = default;
    explicit Tween(std::weak_ptr<Timeline> timeline) : _timeline(std::move(timeline)) {}

    Tween SetEase(Ease ease) const;
    Tween SetEase(EaseFunction ease) const;
    // Waits once, before the first loop.
    Tween SetDelay(float seconds) const;
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    // Ignores the clock's time scale.
    Tween SetUnscaled() const;
    // Each replaces the earlier callback of its kind. OnKill runs however the tween ends, after OnComplete.
    Tween OnUpdate(Callback callback) const;
    Tween OnComplete(Callback callback) const;
    Tween OnKill(Callback callback) const;

    // Playing, waiting or paused.
    bool IsActive() const;
    // With its delay and loops; infinite for an endless one, 0 once it has ended.
    float Duration() const;

    // Ends it where it is.
    void Kill() const;
    // Ends it at its end, with the callbacks still due. An endless one is just killed.
    void Complete() const;
    // Shows it at that time, without callbacks, and pauses it there until Play.
    void Seek(float time) const;
    void Play() const;

protected:
    // Null once it has ended.
    std::shared_ptr<Timeline> Lock() const;
    // Ends it without any callback.
    void Drop() const;

private:
    friend class Sequence;

    std::weak_ptr<Timeline> _timeline;
};

// Plays tweens at set times. It takes each one over as it is configured at that moment, and skips one whose own owner
// is gone. Before a restart every tween goes back to its start value.
class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(const Trackable& owner);

    // After everything so far.
    Sequence Append(const Tween& tween) const;
    Sequence AppendInterval(float seconds) const;
    Sequence AppendCallback(Callback callback) const;
    // Together with what was last appended or inserted.
    Sequence Join(const Tween& tween) const;
    Sequence Insert(float time, const Tween& tween) const;
    Sequence InsertCallback(float time, Callback callback) const;

    // Only the tweens inside are eased.
    void SetEase(Ease) const = delete;
    Sequence SetDelay(float seconds) const { return Chain(Tween::SetDelay(seconds)); }
    Sequence SetLoops(int count, LoopType type = LoopType::Restart) const {
        return Chain(Tween::SetLoops(count, type));
    }
    Sequence SetUnscaled() const { return Chain(Tween::SetUnscaled()); }
    Sequence OnUpdate(Callback callback) const { return Chain(Tween::OnUpdate(std::move(callback))); }
    Sequence OnComplete(Callback callback) const { return Chain(Tween::OnComplete(std::move(callback))); }
    Sequence OnKill(Callback callback) const { return Chain(Tween::OnKill(std::move(callback))); }

private:
    Sequence Chain(const Tween&) const { return *this; }
};

// A field for "a new animation first kills the running one": assigning to it kills what it held. The animation also
// ends with the slot, silently.
template <class Handle>
class AnimationSlot : public Handle {
public:
    AnimationSlot() = default;
    AnimationSlot(const AnimationSlot&) = delete;
    AnimationSlot& operator=(const AnimationSlot&) = delete;
    ~AnimationSlot() { this->Drop(); }

    AnimationSlot& operator=(const Handle& next) {
        this->Kill();
        Handle::operator=(next);
        return *this;
    }
};

using TweenSlot = AnimationSlot<Tween>;  // takes sequences too
using SequenceSlot = AnimationSlot<Sequence>;

// Calls back after that many seconds of scaled time; add SetUnscaled() for real time.
Tween DelayedCall(const Trackable& owner, float seconds, Tween::Callback callback);

// The root of all tweens. `begin` runs once, when the tween's turn comes, and returns what shows an eased progress.
using ShowProgress = std::function<void(float)>;
Tween TweenProgress(const Trackable& owner, float duration, std::function<ShowProgress()> begin);

// From the value that `get` returns when the tween starts. For floats, vectors and colours.
template <class Getter, class Setter>
Tween TweenProperty(const Trackable& owner, Getter get, Setter set, std::decay_t<std::invoke_result_t<Getter>> to,
                    float duration) {
    return TweenProgress(owner, duration, [=]() -> ShowProgress {
        return [set, to, from = get()](float progress) { set(progress == 1 ? to : LerpUnclamped(from, to, progress)); };
    });
}

// TweenValue(*this, 0.0f, 10, 3, [this](float value) { ... });
template <class T, class Setter>
Tween TweenValue(const Trackable& owner, T from, std::type_identity_t<T> to, float duration, Setter set) {
    static_assert(!std::is_integral_v<T>, "Tween a float, and round it in the setter");
    const auto get = [from] { return from; };
    return TweenProperty(owner, get, std::move(set), to, duration);
}

}  // namespace halvane::engine
