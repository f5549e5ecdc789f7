/*
 * Switches between small test games and checks the order of their start and stop, how long
 * parameters last, and what is cleared. Games are described by feature builders given to
 * UseGames() before Start() or Restart(), and SwitchTo() requests a game and then runs two frames
 * before anything is checked. The last test fills the contexts with entities, views and tweens and
 * compares totals after many switches.
 */
#include <gmock/gmock.h>

#include "app/games/active_game.h"
#include "app/games/game_switcher_service.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"
#include "engine/tween/tween.h"
#include "engine/tween/tweens.h"
#include "support/app_test.h"
#include "ui/blockers/game_ui_view.h"
#include "ui/effects/effect_view.h"
#include "ui/effects/effects.h"
#include "ui/modal/modal_engine_view.h"
#include "ui/views/view_factories.h"

namespace halvane::test {
namespace {

using testing::ElementsAre;

// Holds a listener entity and a tween for as long as it lives.
class BusyView : public GameUiView, public IAnyAppPausedListener {
    void OnCreate() override {
        // The entity belongs to the app context rather than to one of the game's, so it has to go
        // together with the view. AHundredSwitchesLeaveNothingBehind counts these listeners.
        _listener.Create(Contexts::sharedInstance().app).AddAnyAppPausedListener(*this);
        // An endless tween never finishes by itself; it would add to LiveCount() on every switch
        // if the view's end did not stop it.
        engine::TweenValue(*this, 0.0f, 1, 1, [](float) {}).SetLoops(engine::kLoopForever);
    }
    void OnAnyAppPaused(AppEntity&) override {}

    ecs::ListenerEntity<AppEntity> _listener;
};

// Leaves something in every context that a switch has to clear.
void BuildBusyGame(ecs::Feature& feature, Contexts& contexts) {
    feature.AddInitialize("SetUpSystem", [&] {
        CreateGameCanvasView(contexts.game, "Busy", true);
        CreateGameCanvasView(contexts.game, "Busy");
        CreateGameScreen(contexts.game, "Menu", true);
        // One effect is already marked as destroyed and the next is left alive, so the clean-up
        // meets both states.
        CreateEffect(contexts.game, "Spark").isDestroyed(true);
        CreateEffect(contexts.game, "Spark");
        contexts.game.SetCurrency(1);
        contexts.gameState.SetScore(1);
        contexts.input.CreateEntity();
        contexts.config.CreateEntity();
        contexts.audio.CreateEntity();
    });
}

class GameSwitcherTest : public AppTest {
protected:
    void SwitchTo(std::string name, GameSwitcherService::Parameters parameters = {}) {
        GameSwitcherService::Instance().SwitchGame(std::move(name), std::move(parameters));
        Step(2);
    }

    // Notes its steps in `_steps`.
    FeatureBuilder Recorder(std::string label) {
        return [this, label](ecs::Feature& feature, Contexts&) {
            // The inner lambdas copy the label because they run after the builder has returned.
            // They write to the fixture's list through `this`.
            feature.AddInitialize("StartSystem", [=, this] { _steps.push_back("start " + label); });
            feature.AddTearDown("StopSystem", [=, this] { _steps.push_back("stop " + label); });
        };
    }

    std::vector<std::string> _steps;
};

TEST_F(GameSwitcherTest, TheOnlyGameStartsByItselfAndOneOfTwoDoesNot) {
    UseGames({TestGame("A")});
    Start();
    EXPECT_EQ(ActiveGameName(App()), "A");

    // The second list of games takes effect with the restart; with two to choose from, none
    // becomes active until one is asked for.
    UseGames({TestGame("A"), TestGame("B")});
    Restart();
    EXPECT_FALSE(ActiveGame(App()));
}

TEST_F(GameSwitcherTest, TheOldGameStopsBeforeTheNewOneStarts) {
    UseGames({TestGame("A", Recorder("A"), Recorder("late A")), TestGame("B", Recorder("B"))});
    Start();

    // A runs both of its builders, and both stop before B starts. Asking for B again stops and
    // restarts it, and an unknown name stops B without starting anything, which leaves no active
    // game.
    for (const char* name : {"A", "B", "B", "Unknown"}) SwitchTo(name);

    EXPECT_THAT(_steps, ElementsAre("start A", "start late A", "stop A", "stop late A", "start B", "stop B", "start B",
                                    "stop B"));
    EXPECT_FALSE(ActiveGame(App()));
}

TEST_F(GameSwitcherTest, ParametersLastUntilTheGameHasStarted) {
    std::vector<int> levels;
    UseGames({TestGame("A",
                       [&](ecs::Feature& feature, Contexts&) {
                           feature.AddExecute("ReadSystem", [&] {
                               const auto start =
                                   GameSwitcherService::Instance().GetParameter<GameSwitcherStartLevelParameter>();
                               // The system notes a level on every frame that offers one, so a
                               // second entry would mean that the parameter outlived the start.
                               if (start) levels.push_back(start->Level);
                           });
                       }),
              TestGame("B")});
    Start();

    // The plain parameter comes first to show that the lookup goes by type and passes over what
    // does not match.
    SwitchTo("A", {std::make_shared<IGameSwitcherParameter>(), std::make_shared<GameSwitcherStartLevelParameter>(7)});

    EXPECT_THAT(levels, ElementsAre(7));
}

TEST_F(GameSwitcherTest, WhatIsNotTheGamesOwnSurvivesASwitch) {
    UseGames({TestGame("A"), TestGame("B")});
    Start();
    // Made while no game is active, this entity is not the game's. The one made after A has
    // started is cleared with A, while the mute flag stays although it was set during A.
    const ecs::EntityRef<GameEntity> before = Game().CreateEntity();
    SwitchTo("A");
    const ecs::EntityRef<GameEntity> during = Game().CreateEntity();
    Audio().isMuted(true);

    SwitchTo("B");

    EXPECT_TRUE(before);
    EXPECT_FALSE(during);
    EXPECT_TRUE(Audio().isMuted());
}

TEST_F(GameSwitcherTest, AHundredSwitchesLeaveNothingBehind) {
    const engine::TemplateRegistration busy("Busy", [](engine::Node& root) { root.Add<BusyView>(); });
    const engine::TemplateRegistration menu("Menu", [](engine::Node& root) { root.Add<ModalEngineView>(); });
    const engine::TemplateRegistration spark("Spark", [](engine::Node& root) { root.Add<EffectView>(); });
    const auto counts = [] {
        return std::tuple(App().Count(), Audio().Count(), Config().Count(), Game().Count(), GameState().Count(),
                          AllContexts().input.Count(), engine::Scene::Instance().NodeCount(),
                          engine::Tweens::Instance().LiveCount(), Game().modalHistory().Value.size(),
                          App().GetGroup(AppMatcher::AnyAppPausedListener()).Count(),
                          Game().GetGroup(GameMatcher::GameDestroyedListener()).Count());
    };
    // A leaves its things behind from the first builder and B from the second, so both stages of a
    // game are covered.
    UseGames({TestGame("A", BuildBusyGame), TestGame("B", {}, BuildBusyGame)});
    Start();
    Advance(2);  // for the splash screen to go
    SwitchTo("A");
    // The baseline is taken after A has been entered once, and the comparison after 100 more
    // switches that end in A again, so equal totals mean that nothing piles up.
    const auto first = counts();

    for (int round = 0; round < 50; ++round) {
        SwitchTo("B");
        SwitchTo("A");
    }

    EXPECT_EQ(counts(), first);
}

}  // namespace
}  // namespace halvane::test
