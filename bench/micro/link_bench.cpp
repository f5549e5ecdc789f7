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

// The first argument is the number of keys beside "level": 14,000 of them come to about 115 KB.
void LinkToLevel(benchmark::State& state) {
    std::string otherKeys;
    for (int key = 0; key < state.range(0); ++key) otherKeys += fmt::format("&k{}=1", key);
    test::AppHarness app;
    app.Start();
    std::vector<double> times;
    for (auto _ : state) {
        const int level = int(times.size() + 1) % LevelService::LevelCount();
        const std::string link = fmt::format("belvex://open?level={}{}", level, otherKeys);
        const double start = bench::ThreadMicroseconds();
        app.Engine().ReceiveLink(link);
        for (int frame = 0; frame < 3 && LevelService::CurrentLevel() != level; ++frame) app.Step();
        times.push_back(bench::ThreadMicroseconds() - start);
        if (LevelService::CurrentLevel() != level) state.SkipWithError("The link did not reach its level");
        state.PauseTiming();
        app.Advance(1.2f);
        app.Log().Clear();
        state.ResumeTiming();
    }
    bench::ReportPercentiles(state, std::move(times));
}
BENCHMARK(LinkToLevel)->Arg(0)->Arg(14'000)->Iterations(60)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace halvane
