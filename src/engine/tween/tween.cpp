/*
 * A Tween refers weakly to a timeline that Start creates and registers with Tweens. Its methods
 * lock that reference first, and on a timeline that has ended or lost its owner they change
 * nothing and report false or 0. Sequences are tweens too: their methods work out a time and pass
 * the child on to the SequenceTimeline, which marks it as nested. Intervals, callbacks and delayed
 * calls are value timelines with nothing to show.
 */
#include "engine/tween/tween.h"

#include "engine/tween/timeline.h"
#include "engine/tween/tweens.h"

namespace halvane::engine {
namespace {

template <class T, class... Arguments>
Tween Start(const LifeWatch& owner, Arguments&&... arguments) {
    const auto timeline = std::make_shared<T>(owner, std::forward<Arguments>(arguments)...);
    Tweens::Instance().Add(timeline);
    return Tween(timeline);
}

// Throws std::bad_cast for a timeline that is no sequence.
SequenceTimeline& AsSequence(Timeline& timeline) {
    return dynamic_cast<SequenceTimeline&>(timeline);
}

}  // namespace

// The returned pointer keeps the timeline in existence for the whole call, even if a callback ends
// it.
std::shared_ptr<Timeline> Tween::Lock() const {
    auto timeline = _timeline.lock();
    return timeline && timeline->IsAlive() ? timeline : nullptr;
}

Tween Tween::SetEase(Ease ease) const {
    if (const auto timeline = Lock()) timeline->Easing = ease;
    // Clears the custom ease, which would otherwise win over this one.
    return SetEase(EaseFunction());
}

Tween Tween::SetEase(EaseFunction ease) const {
    if (const auto timeline = Lock()) timeline->CustomEasing = std::move(ease);
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    // For a tween that goes into a sequence, set this before inserting it: the sequence takes the
    // delay over and measures the length at that moment. NaN becomes 0 as well.
    if (const auto timeline = Lock()) timeline->Delay = seconds > 0 ? seconds : 0;
    return *this;
}

Tween Tween::SetLoops(int count, LoopType type) const {
    if (const auto timeline = Lock()) {
        // A count of 0 plays once.
        timeline->Loops = count < 0 ? kLoopForever : std::max(count, 1);
        timeline->Looping = type;
    }
    return *this;
}

Tween Tween::SetUnscaled() const {
    if (const auto timeline = Lock()) timeline->Unscaled = true;
    return *this;
}

Tween Tween::OnUpdate(Callback callback) const {
    if (const auto timeline = Lock()) timeline->OnUpdate = std::move(callback);
    return *this;
}

Tween Tween::OnComplete(Callback callback) const {
    if (const auto timeline = Lock()) timeline->OnComplete = std::move(callback);
    return *this;
}

Tween Tween::OnKill(Callback callback) const {
    if (const auto timeline = Lock()) timeline->OnKill = std::move(callback);
    return *this;
}

bool Tween::IsActive() const {
    return Lock() != nullptr;
}

float Tween::Duration() const {
    const auto timeline = Lock();
    // Counts the delay and every loop, and is infinite for a tween that loops forever.
    return timeline ? static_cast<float>(timeline->TotalDuration()) : 0;
}

void Tween::Kill() const {
    // Leaves the values where they are and runs OnKill but not OnComplete.
    if (const auto timeline = Lock()) timeline->End(false);
}

void Tween::Complete() const {
    if (const auto timeline = Lock()) timeline->Complete();
}

void Tween::Seek(float time) const {
    if (const auto timeline = Lock()) {
        // Stays paused until Play. The result of MoveTo is ignored, so seeking to the end shows
        // the last values but neither ends the tween nor runs its callbacks.
        timeline->Paused = true;
        timeline->MoveTo(time > 0 ? time : 0, false);
    }
}

void Tween::Play() const {
    if (const auto timeline = Lock()) timeline->Paused = false;
}

void Tween::Drop() const {
    // Unlike Kill, runs no callback.
    if (const auto timeline = Lock()) timeline->Drop();
}

Sequence::Sequence(const Trackable& owner) : Tween(Start<SequenceTimeline>(owner.Watch())) {}

Sequence Sequence::Append(const Tween& tween) const {
    const auto timeline = Lock();
    // The end of one pass, without the sequence's own delay and loops: after a tween of 1 second,
    // the next starts at 1.
    return Insert(timeline ? static_cast<float>(AsSequence(*timeline).PassDuration()) : 0, tween);
}

Sequence Sequence::AppendInterval(float seconds) const {
    const auto timeline = Lock();
    // Shows nothing; its length alone pushes back what is appended next.
    return timeline ? Append(Start<ValueTimeline>(timeline->Owner, seconds)) : *this;
}

Sequence Sequence::AppendCallback(Callback callback) const {
    const auto timeline = Lock();
    // A tween of no length completes as soon as the sequence reaches it, which runs the callback.
    return timeline ? Append(Start<ValueTimeline>(timeline->Owner, 0.0f).OnComplete(std::move(callback))) : *this;
}

Sequence Sequence::Join(const Tween& tween) const {
    const auto timeline = Lock();
    // The time given for the last insertion, before that tween's delay: both start together only
    // if neither has one, or both have the same.
    return Insert(timeline ? static_cast<float>(AsSequence(*timeline).JoinTime()) : 0, tween);
}

Sequence Sequence::Insert(float time, const Tween& tween) const {
    // Without a sequence to take it over, the tween would play at once on its own.
    if (!IsActive()) tween.Drop();
    // If the sequence is gone, the tween was dropped above and locks to null, so the second Lock
    // is reached only with a live sequence.
    if (const auto child = tween.Lock()) AsSequence(*Lock()).Insert(time > 0 ? time : 0, child);
    return *this;
}

Sequence Sequence::InsertCallback(float time, Callback callback) const {
    const auto timeline = Lock();
    return timeline ? Insert(time, Start<ValueTimeline>(timeline->Owner, 0.0f).OnComplete(std::move(callback))) : *this;
}

Tween DelayedCall(const Trackable& owner, float seconds, Tween::Callback callback) {
    // The wait is the duration, not a delay. If the owner goes first, the callback does not run.
    return Start<ValueTimeline>(owner.Watch(), seconds).OnComplete(std::move(callback));
}

Tween TweenProgress(const Trackable& owner, float duration, std::function<ShowProgress()> begin) {
    return Start<ValueTimeline>(owner.Watch(), duration, std::move(begin));
}

}  // namespace halvane::engine
