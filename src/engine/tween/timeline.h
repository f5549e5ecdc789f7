// What a Tween handle refers to. Private to this folder.
#pragma once

#include <vector>

#include "engine/tween/tween.h"

namespace halvane::engine {

// The delay, loops and callbacks around one pass of an animation. Whoever calls a method holds a shared_ptr to it,
// since a callback may end it at any point.
class Timeline {
public:
    explicit Timeline(LifeWatch owner) : Owner(std::move(owner)) {}
    virtual ~Timeline() = default;

    const LifeWatch Owner;
    Ease Easing = kDefaultEase;
    EaseFunction CustomEasing;
    double Delay = 0;
    int Loops = 1;
    LoopType Looping = LoopType::Restart;
    bool Unscaled = false;
    bool Paused = false;
    bool Nested = false;  // played by a sequence instead of the tween step
    Tween::Callback OnUpdate, OnComplete, OnKill;

    bool IsAlive() const { return !_ended && Owner.IsAlive(); }
    double TotalDuration() const;

    void Advance(double seconds);
    // Shows it `time` after its creation. Returns whether that is its end.
    bool MoveTo(double time, bool notify);
    // Back to the start values, ready to play again.
    void Rewind();
    void Complete();
    void End(bool completed);
    void Drop() { _ended = true; }

protected:
    // Sums of frame times miss the moment they should hit by about this much.
    static constexpr double kTolerance = 1e-5;

    virtual double PassDuration() const = 0;
    // `share` is how much of one pass lies behind, from 0 to 1.
    virtual void Show(double share, bool notify) = 0;
    virtual void ShowStartValues() = 0;

private:
    bool RunsBackwards(long pass) const { return Looping == LoopType::Yoyo && pass % 2 == 1; }

    double _time = 0;
    long _pass = 0;
    bool _shown = false;
    bool _completing = false;
    bool _ended = false;
};

// Shows an eased progress; with nothing to show it is a delayed call.
class ValueTimeline final : public Timeline {
public:
    ValueTimeline(LifeWatch owner, float duration, std::function<ShowProgress()> begin = {})
        : Timeline(std::move(owner)), _duration(duration > 0 ? duration : 0), _begin(std::move(begin)) {}

private:
    double PassDuration() const override { return _duration; }
    void Show(double share, bool notify) override;
    void ShowStartValues() override;

    float _duration;
    std::function<ShowProgress()> _begin;
    ShowProgress _show;
};

class SequenceTimeline final : public Timeline {
public:
    using Timeline::Timeline;

    double PassDuration() const override { return _duration; }
    double JoinTime() const { return _joinTime; }
    void Insert(double time, std::shared_ptr<Timeline> child);

private:
    struct Entry {
        double Start;
        std::shared_ptr<Timeline> Child;
        bool Finished = false;
    };

    void Show(double share, bool notify) override;
    void ShowStartValues() override { RewindAfter(-1); }
    void RewindAfter(double time);

    std::vector<Entry> _entries;  // by start, then in the order added
    double _duration = 0;
    double _joinTime = 0;
};

}  // namespace halvane::engine
