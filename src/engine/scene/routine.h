// Routines: coroutines that wait across frames, and end with their owner.
//
//     Routine Countdown::Tick() {
//         for (;; co_await WaitSeconds(1)) Redraw();
//     }
//     _ticking = StartRoutine(*this, Tick());
//
// Write them as functions that take their arguments by value: a lambda's captures do not outlive its first wait.
#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/service.h"

namespace halvane::engine {

// What a routine can co_await. Each but EndOfFrame lasts at least until the next frame, and ends after its tweens.
struct Wait {
    std::function<bool()> IsOver;
    bool AtEndOfFrame = false;
};

Wait NextFrame();
// Until this frame's nodes are destroyed and its canvas is laid out.
Wait EndOfFrame();
Wait WaitSeconds(float seconds);
Wait WaitUnscaledSeconds(float seconds);
Wait WaitUntil(std::function<bool()> condition);

// The return type of a routine. It does nothing until it is given to StartRoutine.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        Wait Waiting;
        std::exception_ptr Failure;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always await_transform(const Wait& wait) {
            Waiting = wait;
            return {};
        }
        void return_void() {}
        void unhandled_exception() { Failure = std::current_exception(); }
    };

    Routine(Routine&& other) noexcept : _coroutine(std::exchange(other._coroutine, nullptr)) {}
    ~Routine() {
        if (_coroutine) _coroutine.destroy();
    }

private:
    friend struct RoutineRun;

    explicit Routine(std::coroutine_handle<promise_type> coroutine) : _coroutine(coroutine) {}

    std::coroutine_handle<promise_type> _coroutine;
};

struct RoutineRun;

// A checked handle to a started routine.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineRun> run) : _run(std::move(run)) {}

    bool IsRunning() const;
    // It is never resumed again. A routine may stop itself.
    void Stop() const;

private:
    std::weak_ptr<RoutineRun> _run;
};

// Runs it up to its first wait before returning. It goes on whether or not the owner's node is active. An exception
// that leaves a routine is passed on to whoever started or resumed it.
RoutineHandle StartRoutine(const Trackable& owner, Routine routine);

// The engine module that owns and resumes every routine.
class Routines : public Service<Routines> {
public:
    RoutineHandle Start(const Trackable& owner, Routine routine);
    std::size_t LiveCount() const;

    // For the engine's loop.
    void Update() { ResumeDue(false); }
    void EndFrame() { ResumeDue(true); }

private:
    void ResumeDue(bool atEndOfFrame);

    std::vector<std::shared_ptr<RoutineRun>> _runs;
};

}  // namespace halvane::engine
