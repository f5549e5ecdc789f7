// What a deep link costs the running game, from its arrival to the frame that has built its level. A long query
// should cost about what its bytes cost to read, and no more.
#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "engine/engine.h"
#include "meta/level/level_service.h"
#include "micro/support/percentiles.h"
#include "micro/support/thread_time.h"
#include "support/app_harness.h"

namespace halvane {
namespace {

// A short link and one with 14,000 keys beside "level", about 115 KB, in turn, so that both meet the machine at the
// same pace: what counts is how their costs compare.
void LinkToLevel(benchmark::State& state) {
    std::string otherKeys;
    for (int key = 0; key < 14'000; ++key) otherKeys += fmt::format("&k{}=1", key);
    test::AppHarness app;
    app.Start();
    std::vector<double> times[2];
    int sent = 0;
    for (auto _ : state) {
        for (const bool isLong : {false, true}) {
            // Each link names a level other than the one being played, so that reaching it is seen.
            const int level = 1 + sent++ % (LevelService::LevelCount() - 1);
            const std::string link = fmt::format("belvex://open?level={}{}", level, isLong ? otherKeys : "");
            const double start = bench::ThreadMicroseconds();
            app.Engine().ReceiveLink(link);
            for (int frame = 0; frame < 3 && LevelService::CurrentLevel() != level; ++frame) app.Step();
            times[isLong].push_back(bench::ThreadMicroseconds() - start);
            if (LevelService::CurrentLevel() != level) state.SkipWithError("The link did not reach its level");
            state.PauseTiming();
            app.Advance(1.2f);
            app.Log().Clear();
            state.ResumeTiming();
        }
    }
    bench::ReportPercentiles(state, std::move(times[false]), "short_");
    bench::ReportPercentiles(state, std::move(times[true]), "long_");
}
BENCHMARK(LinkToLevel)->Iterations(60)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace halvane
