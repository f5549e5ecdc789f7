/*
 * Keeps started coroutines in one list and resumes them as their waits end. Start runs a body to
 * its first co_await, which leaves a Wait in the promise. ResumeDue checks that Wait on later
 * passes, then drops the runs whose owner has gone or whose body has finished.
 */
#include "engine/scene/routine.h"

#include "engine/core/clock.h"

namespace halvane::engine {

struct RoutineRun {
    RoutineRun(LifeWatch owner, Routine body) : Owner(std::move(owner)), Body(std::move(body)) {}

    bool IsAlive() const { return Owner.IsAlive() && !Body._coroutine.done(); }

    bool IsDue(bool atEndOfFrame) const {
        const Wait& wait = Body._coroutine.promise().Waiting;
        if (wait.AtEndOfFrame != atEndOfFrame) return false;
        // A body resumed in frame 10 is not due before frame 11, even if its condition already
        // holds. A wait for the end of the frame skips that test and can end in the same frame.
        return atEndOfFrame || (Clock::Instance().FrameCount() > LastFrame && (!wait.IsOver || wait.IsOver()));
    }

    void Resume() {
        LastFrame = Clock::Instance().FrameCount();
        Body._coroutine.resume();
        if (const auto failure = Body._coroutine.promise().Failure) std::rethrow_exception(failure);
    }

    LifeWatch Owner;  // expired by Stop
    Routine Body;
    std::uint64_t LastFrame = 0;
};

namespace {

Wait WaitOn(double (Clock::*time)() const, float seconds) {
    constexpr double kTolerance = 1e-5;  // a sum of frame times may fall just short
    // The deadline is fixed when the wait is made: one second from time 2 ends at 2.99999.
    const double end = (Clock::Instance().*time)() + seconds - kTolerance;
    return WaitUntil([time, end] { return (Clock::Instance().*time)() >= end; });
}

}  // namespace

Wait NextFrame() {
    return {};
}

Wait EndOfFrame() {
    return {nullptr, true};
}

Wait WaitSeconds(float seconds) {
    return WaitOn(&Clock::Time, seconds);
}

Wait WaitUnscaledSeconds(float seconds) {
    return WaitOn(&Clock::UnscaledTime, seconds);
}

Wait WaitUntil(std::function<bool()> condition) {
    return {std::move(condition)};
}

bool RoutineHandle::IsRunning() const {
    const auto run = _run.lock();
    return run && run->IsAlive();
}

void RoutineHandle::Stop() const {
    // Only the watch is cleared. Destroying the coroutine here would break a routine that stops
    // itself while running.
    if (const auto run = _run.lock()) run->Owner = {};
}

RoutineHandle StartRoutine(const Trackable& owner, Routine routine) {
    return Routines::Instance().Start(owner, std::move(routine));
}

RoutineHandle Routines::Start(const Trackable& owner, Routine routine) {
    const auto run = std::make_shared<RoutineRun>(owner.Watch(), std::move(routine));
    _runs.push_back(run);
    if (run->IsAlive()) run->Resume();
    return RoutineHandle(run);
}

std::size_t Routines::LiveCount() const {
    return static_cast<std::size_t>(std::ranges::count_if(_runs, &RoutineRun::IsAlive));
}

void Routines::ResumeDue(bool atEndOfFrame) {
    // The count is taken first, so routines started during the pass, which have already run to
    // their first wait, are left for the next one.
    for (std::size_t i = 0, count = _runs.size(); i < count; ++i) {
        RoutineRun& run = *_runs[i];
        if (run.IsAlive() && run.IsDue(atEndOfFrame)) run.Resume();
    }
    std::erase_if(_runs, [](const auto& run) { return !run->IsAlive(); });
}

}  // namespace halvane::engine
