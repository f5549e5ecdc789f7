// Runs the real app on the engine harness. Tests derive from AppTest (app_test.h); tools and benchmarks use this.
//
//     Saves().SetInt("Game.Currency", 500);
//     PatchConfig("App Config", "AdFreeSeconds", 5);
//     Start();
//     Tap("PlayButton");
//     Restart();
#pragma once

#include <optional>

#include "contexts/contexts.h"
#include "engine/json/json.h"
#include "engine/storage/preferences.h"
#include "main/app_controller.h"
#include "support/engine_harness.h"
#include "support/test_game.h"

namespace halvane::test {

// While the app is not running, a bare engine is, so the preferences can always be read and seeded.
class AppHarness : public EngineHarness {
public:
    // Settings for every start from now on.
    void UseGames(std::vector<GameFactory> games) { _games = std::move(games); }  // instead of the registered ones
    void UseServices(AppController::ServiceChoice choice) { _chooseServices = std::move(choice); }
    // `field` is a member of the file's top object, or a path such as "ReferenceResolution.x".
    void PatchConfig(std::string_view name, std::string_view field, engine::Json value);
    // The one locale of the user's languages and of their place.
    void SetLocale(std::string language, std::string country) {
        Platform().UserLocales = {{language, country}};
        Platform().Place = {std::move(language), std::move(country)};
    }

    // Creates the app and initialises it, without a frame.
    void Launch();
    // Launches it and runs until `GameReady`. Throws std::runtime_error when that does not come.
    void Start();
    void AdvanceUntilReady();

    void Pause() { Engine().SetPaused(true); }
    void Resume() { Engine().SetPaused(false); }

    // As when the window is closed, and as when the process is killed.
    void Quit();
    void Crash() { RestartEngine(); }
    void Restart();
    void CrashAndRestart();

    // Of the running app; nothing from them may be kept over a restart.
    static Contexts& AllContexts() { return Contexts::sharedInstance(); }
    static AppContext& App() { return AllContexts().app; }
    static AudioContext& Audio() { return AllContexts().audio; }
    static ConfigContext& Config() { return AllContexts().config; }
    static GameContext& Game() { return AllContexts().game; }
    static GameStateContext& GameState() { return AllContexts().gameState; }

    static engine::Preferences& Saves() { return engine::Preferences::Instance(); }

private:
    std::optional<std::vector<GameFactory>> _games;
    AppController::ServiceChoice _chooseServices;
};

}  // namespace halvane::test
