/*
 * Advance adds to the time, and MoveTo takes off the delay, splits the rest into a pass and a
 * share of it, and calls Show, which applies an eased value or moves the children of a sequence.
 * Time may also run backwards, for yoyo loops and seeking, so timelines and entries remember what
 * has been shown or finished and can be rewound. A callback may end the timeline, so IsAlive is
 * asked again after steps that can run one.
 */
#include "engine/tween/timeline.h"

#include <cmath>
#include <limits>

namespace halvane::engine {

double Timeline::TotalDuration() const {
    // Infinity keeps a timeline that loops forever from being at its end.
    return Loops == kLoopForever ? std::numeric_limits<double>::infinity() : Delay + PassDuration() * Loops;
}

void Timeline::Advance(double seconds) {
    if (MoveTo(_time + seconds, true)) End(true);
}

bool Timeline::MoveTo(double time, bool notify) {
    if (time + kTolerance < Delay) {
        Rewind();
        _time = time;
        return false;
    }
    _time = time;
    _shown = true;

    const bool atEnd = time + kTolerance >= TotalDuration();
    // The end is the last pass at share 1, not a further pass at 0. With a delay of 1, passes of 2
    // and 3 loops, time 6 is 2.5 passes: pass 2, share 0.5.
    long pass = atEnd ? Loops - 1 : 0;
    double share = 1;
    if (!atEnd && PassDuration() > 0) {
        const double passes = std::max(time - Delay, 0.0) / PassDuration();
        pass = static_cast<long>(passes);
        share = passes - static_cast<double>(pass);
    }

    // The pass under way gets to its end first, so that a long frame loses none of its callbacks.
    if (const long previous = std::exchange(_pass, pass); previous < pass) {
        Show(RunsBackwards(previous) ? 0 : 1, notify);
        // Puts the children of a sequence back so that they play again. Passes skipped entirely in
        // one step are not shown.
        if (Looping == LoopType::Restart && IsAlive()) ShowStartValues();
    }
    if (IsAlive()) Show(RunsBackwards(pass) ? 1 - share : share, notify);
    if (notify && OnUpdate && IsAlive()) OnUpdate();
    return atEnd;
}

void Timeline::Rewind() {
    _pass = 0;
    // Before anything was shown there are no start values to go back to.
    if (std::exchange(_shown, false) && IsAlive()) ShowStartValues();
}

void Timeline::Complete() {
    // Stops a callback that calls Complete from starting it over. A timeline that loops forever
    // has no last value, so it ends where it is, without OnComplete.
    if (std::exchange(_completing, true)) return;
    End(Loops != kLoopForever && MoveTo(TotalDuration(), true));
}

void Timeline::End(bool completed) {
    if (!IsAlive()) return;
    // Set before the callbacks, so that ending it again from inside one does nothing. The owner is
    // asked about once more below because OnComplete may have destroyed it.
    _ended = true;
    if (completed && OnComplete) OnComplete();
    if (OnKill && Owner.IsAlive()) OnKill();
}

void ValueTimeline::Show(double share, bool) {
    // Runs once, at the first showing, and is cleared before the call.
    if (_begin) _show = std::exchange(_begin, nullptr)();
    const auto time = static_cast<float>(share);
    if (_show) _show(CustomEasing ? CustomEasing(time) : Evaluate(Easing, time));
}

void ValueTimeline::ShowStartValues() {
    if (_show) _show(0);
}

void SequenceTimeline::Insert(double time, std::shared_ptr<Timeline> child) {
    if (child->Nested || child.get() == this || child->Loops == kLoopForever) {
        throw std::logic_error("A sequence takes only tweens that end and that are in no other sequence");
    }
    child->Nested = true;
    _joinTime = time;
    // Has to come before the delay is moved into the start, since TotalDuration counts it. A child
    // of 1 second with a delay of 0.5, inserted at 2, starts at 2.5 and ends at 3.5.
    _duration = std::max(_duration, time + child->TotalDuration());
    const double start = time + std::exchange(child->Delay, 0);
    _entries.insert(std::ranges::upper_bound(_entries, start, {}, &Entry::Start), {start, std::move(child)});
}

// Walks by index, since a callback may add entries.
void SequenceTimeline::Show(double share, bool notify) {
    const double time = share * _duration;
    // Going back, later children are undone before earlier ones are shown.
    RewindAfter(time);
    for (std::size_t i = 0; i < _entries.size() && _entries[i].Start <= time + kTolerance && IsAlive(); ++i) {
        Timeline& child = *_entries[i].Child;
        const double childTime = time - _entries[i].Start;
        const bool finished = childTime + kTolerance >= child.TotalDuration();
        // Recorded before the callbacks run, since they may insert entries and shift the index. A
        // child that stays finished is left alone until the time goes back before its end.
        const bool wasFinished = std::exchange(_entries[i].Finished, finished);
        if ((finished && wasFinished) || !child.IsAlive()) continue;
        child.MoveTo(childTime, notify);
        // MoveTo only reports the end. The child is not ended here, since another pass may need
        // it.
        if (finished && notify && child.OnComplete && child.IsAlive() && IsAlive()) child.OnComplete();
    }
}

// Last to first, so that of several tweens of one value the earliest has the last word.
void SequenceTimeline::RewindAfter(double time) {
    for (std::size_t i = _entries.size(); i-- > 0 && _entries[i].Start > time + kTolerance;) {
        _entries[i].Finished = false;
        _entries[i].Child->Rewind();
    }
}

}  // namespace halvane::engine
