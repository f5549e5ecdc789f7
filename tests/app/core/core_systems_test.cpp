/*
 * Checks the time, random, main-thread and logging services mostly without a running app. Random
 * sources are compared by drawing from equal seeds in the same order, and the queue is driven by
 * hand through Execute() with real threads that are joined at once, which keeps the outcomes
 * repeatable.
 */
#include "app/core/core_systems.h"

#include <gmock/gmock.h>

#include "contexts/contexts.h"
#include "support/engine_harness.h"

namespace halvane {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

TEST(TimeServiceTest, SpansShowTheirTwoLargestUnits) {
    // Units are cut off, not rounded: a second short of 24h is 23h 59m 59s and shows as "23h 59m".
    // A zero second unit still shows, and a negative span counts as none.
    const std::pair<TimeSpan, const char*> cases[] = {{25h + 10min, "1d 1h"}, {24h - 1s, "23h 59m"}, {60min, "1h 0m"},
                                                      {1h - 1ms, "59m 59s"},  {42s, "42s"},          {-90s, "0s"}};
    const DateTime start = DateTime::FromUnixTime(0s);
    for (const auto& [span, text] : cases) EXPECT_EQ(TimeService::GetReadableTimeSpan(start, start + span), text);
}

TEST(RandomServiceTest, ASeedFixesTheDrawsAndTheirOrder) {
    RandomService first(7), second(7);
    // The corners give x the range 0 to 1 and y the range 10 to 20. The second generator repeats
    // this as two floats, so drawing y before x would break the match.
    const Vector2 point = first.Vector2({0, 10}, {1, 20});
    EXPECT_EQ(point.x, second.Float());
    EXPECT_EQ(point.y, second.Float(10, 20));
    EXPECT_EQ(first.String(12), second.String(12));
    EXPECT_NE(first.String(12), RandomService(8).String(12));
}

TEST(RandomServiceTest, DrawsCoverTheirRangeEvenly) {
    RandomService random(1);
    std::map<int, int> counts;
    // The upper bound is excluded, leaving -2, -1, 0 and 1 with about 1000 draws each. The fixed
    // seed makes the counts the same on every run.
    for (int i = 0; i < 4000; ++i) ++counts[random.Int(-2, 2)];
    EXPECT_EQ(counts.size(), 4u);
    for (int value = -2; value < 2; ++value) EXPECT_NEAR(counts[value], 1000, 100);
    EXPECT_EQ(random.Int(5, 5), 5);
    EXPECT_THROW(random.Int(-1), std::invalid_argument);
    EXPECT_THROW(random.Element(std::vector<int>()), std::out_of_range);
}

TEST(RandomServiceTest, TheSharedSourcesDifferFromEachOtherAndFromRunToRun) {
    test::EngineHarness harness;
    std::set<int> draws;
    // The calendar moves on by a second between the runs, so that the second one is seeded
    // differently. Two runs of four sources give eight draws, and the set would shrink if two were
    // equal.
    for (int run = 0; run < 2; ++run, harness.ShiftCalendar(1s)) {
        InitRandomSystem system;
        system.Initialize();
        RandomService::SeedGame(RandomService::App().Int());
        draws.insert({RandomService::App().Int(), RandomService::View().Int(), RandomService::Game().Int(),
                      engine::Random::Instance().NextInt()});
    }
    EXPECT_EQ(draws.size(), 8u);
}

TEST(MainThreadQueueTest, CallsFromOtherThreadsWaitForAFrameThatIsNotPaused) {
    Contexts contexts;
    QueueOnMainThreadSystem system(contexts, std::this_thread::get_id());
    system.Initialize();
    const auto dispatcher = contexts.app.mainThreadDispatcher().Value;
    std::vector<int> calls;
    const auto queueElsewhere = [&](std::function<void()> call) {
        // Joining fixes the order in which calls are queued. Run() on this thread must not carry
        // them out, since the system was given the main thread's id.
        std::thread([&] {
            dispatcher->Queue(call);
            dispatcher->Run();
        }).join();
    };

    contexts.app.isAppPaused(true);
    queueElsewhere([&] { calls.push_back(2); });
    queueElsewhere([&] {
        calls.push_back(3);
        // This thread is joined while call 3 is still running, so a dispatcher holding a lock that
        // Queue() needs during its calls would hang here. Call 4 also has to wait for the next
        // Execute().
        queueElsewhere([&] { calls.push_back(4); });
    });
    // Queued on the main thread, this call gets through the pause, ahead of the two that were
    // queued before it.
    dispatcher->Queue([&] { calls.push_back(1); });
    system.Execute();
    EXPECT_THAT(calls, ElementsAre(1));

    contexts.app.isAppPaused(false);
    system.Execute();
    EXPECT_THAT(calls, ElementsAre(1, 2, 3));
    system.Execute();
    EXPECT_THAT(calls, ElementsAre(1, 2, 3, 4));
}

TEST(LoggingTest, LinesAreTaggedOnceAndFilteredByLogger) {
    const test::LogCapture log;
    Logger("Early").Info("{} things", 2);
    LoggingSystem system;
    system.Initialize();
    Logging::Instance().SetLevel("Quiet", engine::LogLevel::Warn);
    Logger("Quiet").Info("dropped");
    Logger("Quiet").Warn("kept");
    LoggingSystem::OnLog("broken", "here", LogType::Exception);
    EXPECT_THAT(log.Lines(),
                ElementsAre("[INFO]  Early: 2 things", "[WARN]  Quiet: kept", "[FATAL] LoggingSystem: broken\nhere"));
}

}  // namespace
}  // namespace halvane
