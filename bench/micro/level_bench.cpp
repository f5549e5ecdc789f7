// What it costs to start a level, and that nothing piles up over many.
#include <fstream>

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include "engine/render/renderer.h"
#include "meta/level/level_service.h"
#include "micro/support/percentiles.h"
#include "micro/support/thread_time.h"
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
    std::vector<double> times;
    for (auto _ : state) {
        const double start = bench::ThreadMicroseconds();
        LevelService::StartLevel(int(times.size()) % LevelService::LevelCount());
        app.Step();
        times.push_back(bench::ThreadMicroseconds() - start);
        state.PauseTiming();
        app.Advance(1.2f);
        state.ResumeTiming();
    }
    bench::ReportPercentiles(state, std::move(times));
}
BENCHMARK(BuildLevel)->Iterations(120)->Unit(benchmark::kMillisecond);

std::map<std::string, double> Census(test::AppHarness& app) {
    StartAndSettle(app, 0);
    auto counts = test::CountLivingThings();
    const struct mallinfo2 heap = mallinfo2();
    counts["heap_bytes"] = static_cast<double>(heap.uordblks + heap.hblkhd);
    double pages = 0, residentPages = 0;
    std::ifstream("/proc/self/statm") >> pages >> residentPages;
    counts["resident_bytes"] = residentPages * getpagesize();
    return counts;
}

// Each counter is the growth over the iterations. A pass through every level comes first, and fills pools and caches.
void MeasureGrowth(benchmark::State& state, test::AppHarness& app, const std::function<void(int level)>& play) {
    for (int level = 0; level < LevelService::LevelCount(); ++level) play(level);
    const auto before = Census(app);
    int level = 0;
    for (auto _ : state) play(level++ % LevelService::LevelCount());
    for (const auto& [name, count] : Census(app)) state.counters[name] = count - before.at(name);
}

void ManyLevelStarts(benchmark::State& state) {
    test::AppHarness app;
    app.Start();
    MeasureGrowth(state, app, [&](int level) { StartAndSettle(app, level); });
}
BENCHMARK(ManyLevelStarts)->Iterations(500)->Unit(benchmark::kMillisecond);

// Wins the level and taps through its popups and ads. Drawing is slow, so only every eleventh level and its
// popup are drawn, once each.
void WinAndGoOn(test::AppHarness& app) {
    const auto isOnScreen = [&](const char* button) { return app.IsShown(button); };
    const int level = app.Game().completedLevels().Value;
    const bool isDrawn = level % 11 == 0;
    app.Advance(1.2f);
    if (isDrawn) engine::Renderer::Instance().Draw();
    for (GameEntity& ring : app.Game().GetEntities(GameMatcher::BelvexRingPosition())) ring.isBelvexSolved(true);
    app.AdvanceUntil([&] { return isOnScreen("ContinueButton"); });
    if (isDrawn) engine::Renderer::Instance().Draw();

    constexpr std::array kFrontToBack{"AdCloseButton", "LaterButton", "LoseSkinButton", "ContinueButton"};
    for (int round = 0; round < 100; ++round) {
        app.Advance(0.5f);
        if (const auto* button = std::ranges::find_if(kFrontToBack, isOnScreen); button != kFrontToBack.end()) {
            app.Tap(*button);
        } else if (app.Game().completedLevels().Value > level && !app.Game().isLevelComplete()) {
            return app.Log().Clear();
        }
    }
    throw std::runtime_error("The game did not go on from level " + std::to_string(level));
}

void ManyLevelsWon(benchmark::State& state) {
    test::AppHarness app;
    app.Start();
    app.Advance(1);
    app.Tap("PlayButton");
    MeasureGrowth(state, app, [&](int) { WinAndGoOn(app); });
}
BENCHMARK(ManyLevelsWon)->Iterations(1000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace halvane
