// What an event costs the main thread on its way through all five trackers. The journal's own thread is not counted.
#include <benchmark/benchmark.h>

#include "sdk/journal.h"
#include "services/tracking/tracking_service.h"
#include "support/app_harness.h"

namespace halvane {
namespace {

// A completed level is the largest event, and every tracker sends it.
void TrackLevelComplete(benchmark::State& state) {
    test::AppHarness app;
    app.Start();
    app.Game().ReplaceLevelType("Normal");
    app.Game().ReplaceLevelStartTimestamp({});
    for (auto _ : state) {
        TrackingService::Instance().TrackLevelComplete(11, 11, false, {.Fails = 1, .Duration = 23.4f});

        // As in play, each event finds the journal's thread asleep.
        state.PauseTiming();
        sdk::Journal::Instance().Flush();
        app.Log().Clear();
        state.ResumeTiming();
    }
}
BENCHMARK(TrackLevelComplete)->Iterations(5000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace halvane
