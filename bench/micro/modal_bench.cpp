// What it costs to open each screen and popup of the game, for the first time in a run and again. The figure is the
// main thread's CPU time for the whole frame in which the view is made and laid out, drawing aside.
#include <benchmark/benchmark.h>

#include "engine/core/clock.h"
#include "micro/support/thread_time.h"
#include "support/app_harness.h"
#include "ui/views/view_factories.h"

namespace halvane {
namespace {

struct Modal {
    const char* Template;
    GameEntity& (*Create)(GameContext& game, std::string assetName, bool isPooled);
    bool IsPooled;
};

// As the game opens them.
const Modal kModals[] = {
    {"Belvex MainMenu", CreateGameScreen, true},
    {"SettingsScreen", CreateGameScreen, false},
    {"SkinScreen", CreateGamePopup, true},
    {"Belvex LevelCompletePopup", CreateGamePopup, true},
    {"Belvex LevelCompleteSkinPopup", CreateGamePopup, true},
    {"Belvex LevelFailPopup", CreateGamePopup, true},
    {"AllLevelsCompletePopup", CreateGamePopup, true},
    {"ChestsPopup", CreateGamePopup, true},
    {"AppRatingPopup", CreateGamePopup, false},
    {"NoAdsPopup", CreateGamePopup, false},
    {"ReachabilityPopup", CreateModalPopup, false},
    {"GdprPopup", CreateAppPopup, false},
    {"GdprDetailsPopup", CreateAppPopup, false},
    {"GdprOptOutPopup", CreateAppPopup, false},
    {"GdprAdvertisingPartnersPopup", CreateAppPopup, false},
    {"GdprAnalyticsPartnersPopup", CreateAppPopup, false},
    {"GdprPrivacyPolicyPopup", CreateAppPopup, false},
    {"GdprAccessDataPopup", CreateAppPopup, false},
    {"GdprDeleteDataPopup", CreateAppPopup, false},
    {"GdprFailPopup", CreateAppPopup, false},
    {"GdprOptOutConfirmationScreen", CreateAppScreen, false},
    {"ConsentAlertPrePopup1", CreateAppPopup, false},
    {"ConsentAlertPrePopup2", CreateAppPopup, false},
};

void StartPlaying(test::AppHarness& app) {
    app.Start();
    app.Advance(1);
    app.Tap("PlayButton");
    app.Advance(2);
}

double OpenAndClose(test::AppHarness& app, const Modal& modal, bool isPooled) {
    const double start = bench::ThreadMicroseconds();
    const ecs::EntityRef<GameEntity> entity = modal.Create(app.Game(), modal.Template, isPooled);
    app.Step();
    const double cost = (bench::ThreadMicroseconds() - start) / 1e6;
    if (!entity || !entity->hasView()) throw std::runtime_error(std::string(modal.Template) + " did not open");
    app.Advance(1);
    entity->isDestroyed(true);
    app.Advance(1);
    return cost;
}

// Never from the pool, where the main menu is already waiting.
void OpenFirst(benchmark::State& state, const Modal& modal) {
    for (auto _ : state) {
        test::AppHarness app;
        StartPlaying(app);
        state.SetIterationTime(OpenAndClose(app, modal, false));
    }
}

void OpenAgain(benchmark::State& state, const Modal& modal) {
    test::AppHarness app;
    StartPlaying(app);
    OpenAndClose(app, modal, modal.IsPooled);
    for (auto _ : state) state.SetIterationTime(OpenAndClose(app, modal, modal.IsPooled));
}

// Game time from the last ring in the hole until the popup has left the next level free, for a player who keeps
// tapping.
void WinToNextLevel(benchmark::State& state, const char* popup, int minLevelForProgressSkin) {
    test::AppHarness app;
    app.PatchConfig("Belvex SkinConfig", "MinLevelForProgressSkin", minLevelForProgressSkin);
    StartPlaying(app);
    for (auto _ : state) {
        const int level = app.Game().currentLevel().Value;
        const auto start = engine::Clock::Instance().Time();
        for (GameEntity& ring : app.Game().GetEntities(GameMatcher::BelvexRingPosition())) ring.isBelvexSolved(true);
        app.AdvanceUntil([&] { return app.IsShown("ContinueButton"); });
        while (app.Game().currentLevel().Value == level) app.Tap("ContinueButton");
        app.AdvanceUntil([&] { return !app.IsShown(popup); });
        state.SetIterationTime(engine::Clock::Instance().Time() - start);
        app.Advance(2);
    }
}

void TwiceInGameTime(benchmark::internal::Benchmark* benchmark) {
    benchmark->Iterations(2)->UseManualTime()->Unit(benchmark::kSecond);
}
BENCHMARK_CAPTURE(WinToNextLevel, coins, "Belvex LevelCompletePopup", 1000)->Apply(TwiceInGameTime);
BENCHMARK_CAPTURE(WinToNextLevel, skin, "Belvex LevelCompleteSkinPopup", 1)->Apply(TwiceInGameTime);

const bool kRegistered = [] {
    for (const Modal& modal : kModals) {
        const auto add = [&](const std::string& prefix, auto run, int iterations) {
            benchmark::RegisterBenchmark((prefix + modal.Template).c_str(), run, modal)
                ->Iterations(iterations)
                ->UseManualTime()
                ->Unit(benchmark::kMillisecond);
        };
        add("OpenModal/first/", OpenFirst, 5);
        add("OpenModal/again/", OpenAgain, 20);
    }
    return true;
}();

}  // namespace
}  // namespace halvane
