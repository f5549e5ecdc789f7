/*
 * Runs coroutines on the harness's clock and checks in which frame each kind of wait ends, and
 * that a routine's memory is released however it ends. A routine runs at once up to its first
 * wait, and each Step resumes those whose wait is over.
 */
#include "engine/scene/routine.h"

#include <gmock/gmock.h>

#include "engine/core/clock.h"
#include "support/engine_harness.h"

namespace halvane::engine {
namespace {

Routine WaitInEveryWay(std::vector<std::uint64_t>* frames) {
    const Clock& clock = Clock::Instance();
    const auto start = clock.FrameCount();
    frames->push_back(0);
    co_await NextFrame();
    frames->push_back(clock.FrameCount() - start);
    co_await EndOfFrame();
    frames->push_back(clock.FrameCount() - start);
    co_await WaitSeconds(0.5f);
    frames->push_back(clock.FrameCount() - start);
    co_await WaitUnscaledSeconds(0.5f);
    frames->push_back(clock.FrameCount() - start);
    co_await WaitUntil([&clock, start] { return clock.FrameCount() == start + 20; });
    frames->push_back(clock.FrameCount() - start);
}

// The count is taken by value, so the coroutine holds a share of it until its frame is destroyed.
Routine CountFrames(std::shared_ptr<int> count) {
    for (;; co_await NextFrame()) {
        if (++*count == 5) throw std::runtime_error("Too many");
    }
}

TEST(RoutineTest, ResumesWhenEachWaitIsOver) {
    test::EngineHarness harness;
    harness.SetFrameRate(10);
    Clock::Instance().SetTimeScale(0.5f);
    const Trackable owner;
    std::vector<std::uint64_t> frames;
    const RoutineHandle routine = StartRoutine(owner, WaitInEveryWay(&frames));
    harness.Step(30);
    // A frame lasts 0.1 seconds, or 0.05 scaled. The end of frame 1 is still frame 1, 0.5 scaled
    // seconds take 10 frames to 11, and 0.5 unscaled take 5 to 16.
    EXPECT_THAT(frames, testing::ElementsAre(0, 1, 1, 11, 16, 20));
    EXPECT_FALSE(routine.IsRunning());
}

TEST(RoutineTest, EndsWhenStoppedOrOrphanedAndPassesFailuresOn) {
    test::EngineHarness harness;
    const Trackable owner;
    const auto count = std::make_shared<int>(0);
    StartRoutine(owner, CountFrames(count)).Stop();
    // The temporary owner dies at the end of this statement. Both routines have then counted once,
    // and neither may count again.
    StartRoutine(Trackable(), CountFrames(count));
    harness.Step();
    EXPECT_EQ(*count, 2);
    EXPECT_EQ(count.use_count(), 1);

    StartRoutine(owner, CountFrames(count));
    // The count is 3 at the start and 4 after one step, so the second step throws.
    EXPECT_THROW(harness.Step(2), std::runtime_error);
    EXPECT_EQ(Routines::Instance().LiveCount(), 0u);
}

}  // namespace
}  // namespace halvane::engine
