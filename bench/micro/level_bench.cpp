// What it costs to start a level, and that nothing piles up over many.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include "meta/level/level_service.h"
#include "support/app_harness.h"
#include "support/census.h"

namespace halvane {
namespace {

void StartAndSettle(test::AppHarness& app, int level) {
    LevelService::StartLevel(level);
    app.Advance(1.2f);
    app.Log().Clear();
}

// The frame in which a shipped level is read and built, its predecessor's removal included.
void BuildLevel(benchmark::State& state) {
    test::AppHarness app;
    app.Start();
    int level = 0;
    for (auto _ : state) {
        LevelService::StartLevel(level++ % LevelService::LevelCount());
        app.Step();
        state.PauseTiming();
        app.Advance(1.2f);
        state.ResumeTiming();
    }
}
BENCHMARK(BuildLevel)->Iterations(120)->Unit(benchmark::kMillisecond);

std::map<std::string, double> Census(test::AppHarness& app) {
    StartAndSettle(app, 0);
    auto counts = test::CountLivingThings();
    counts["heap_bytes"] = static_cast<double>(mallinfo2().uordblks);
    return counts;
}

// Each counter is the growth over 500 starts, after a first pass through every level.
void ManyLevelStarts(benchmark::State& state) {
    test::AppHarness app;
    app.Start();
    for (int level = 0; level < LevelService::LevelCount(); ++level) StartAndSettle(app, level);
    const auto before = Census(app);
    int level = 0;
    for (auto _ : state) StartAndSettle(app, level++ % LevelService::LevelCount());
    for (const auto& [name, count] : Census(app)) state.counters[name] = count - before.at(name);
}
BENCHMARK(ManyLevelStarts)->Iterations(500)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace halvane
