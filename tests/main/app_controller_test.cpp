/*
 * Runs small games made for the test inside the framework, to check what the app does around them:
 * pausing, low memory, quitting, a failing system and an unreadable config. Games and patched
 * configs are set before the start, because the start reads them. What was saved is judged by
 * starting again and looking at the balance, or by looking into the saves.
 */
#include <gmock/gmock.h>

#include "app/user_data/user_data_system.h"
#include "engine/scene/template.h"
#include "support/app_test.h"
#include "ui/views/engine_view.h"
#include "ui/views/view_factories.h"

namespace halvane::test {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

using AppControllerTest = FrameworkTest;

// As in the real game, the balance is stored by a system above the one that changes it.
void BuildWallet(ecs::Feature& feature, Contexts& contexts) {
    GameContext& game = contexts.game;
    // For game "A" the key becomes "A.Coins". Since this row runs before CollectSystem, a balance
    // changed there is stored in a later pass.
    AddStoredValue(feature, "CoinsUserDataSystem", PreferenceKey::OfGame(".Coins"), game, GameMatcher::Currency(),
                   &GameContext::currency, &GameContext::ReplaceCurrency);
    feature.AddReactive("CollectSystem", game, GameMatcher::CurrencyAmount().Added(), [&](GameEntity& request) {
        game.ReplaceCurrency(game.currency().Value + request.currencyAmount().Value);
    });
}

TEST_F(AppControllerTest, PausingRunsOnePassAndResumingNone) {
    std::vector<bool> passes;
    UseGames({TestGame("A", [&](ecs::Feature& feature, Contexts& contexts) {
        feature.AddExecute("WatchSystem", [&] { passes.push_back(contexts.app.isAppPaused()); });
    })});
    Start();
    // Drops the passes of the start, so that the list begins with the pause.
    passes.clear();

    Pause();
    Resume();
    EXPECT_THAT(passes, ElementsAre(true));
    Step();
    EXPECT_THAT(passes, ElementsAre(true, false));
}

TEST_F(AppControllerTest, LowMemoryUnloadsOnlyWhatIsNotCached) {
    const engine::TemplateRegistration first("Cached", [](engine::Node&) {}), second("Loose", [](engine::Node&) {});
    Start();
    // Weak pointers watch the templates without keeping them alive; a shared pointer held here
    // would stop the loose one from being unloaded.
    const std::weak_ptr cached = Assets::Load<engine::Template>(true, "Cached");
    const std::weak_ptr loose = Assets::Load<engine::Template>(false, "Loose");
    // Shows that the template lives until the warning comes; otherwise its absence afterwards
    // would prove nothing.
    ASSERT_FALSE(loose.expired());

    Engine().NotifyLowMemory();

    EXPECT_FALSE(cached.expired());
    EXPECT_TRUE(loose.expired());
}

TEST_F(AppControllerTest, WhatAViewGrantsAtQuitIsSavedEvenWhenTheAppWasPaused) {
    struct RewardView : EngineView {
        // The request is made while the app is already quitting, so it takes further passes to
        // collect it and store the sum: 100 + 25 = 125.
        void OnQuit() override { _contexts->game.CreateEntity().AddCurrencyAmount(25); }
    };
    const engine::TemplateRegistration reward("Reward", [](engine::Node& root) { root.Add<RewardView>(); });
    UseGames({TestGame("A", BuildWallet)});
    Saves().SetInt("A.Coins", 100);
    Start();
    CreateGameCanvasView(Game(), "Reward");
    Step();

    Pause();
    Restart();

    EXPECT_EQ(Game().currency().Value, 125);
}

TEST_F(AppControllerTest, AFailingSystemIsNamedInTheLogAndItsFrameIsNotSaved) {
    UseGames({TestGame("A", [](ecs::Feature& feature, Contexts& contexts) {
        BuildWallet(feature, contexts);
        feature.AddExecute("FaultySystem", [&] {
            // Fails at a balance of 2, so that the frame with 1 is completed and saved first.
            if (contexts.game.currency().Value == 2) throw std::runtime_error("Out of luck");
        });
    })});
    Start();
    Game().ReplaceCurrency(1);
    Step();

    Game().ReplaceCurrency(2);
    EXPECT_THAT([&] { Step(); }, ThrowsMessage<std::runtime_error>(testing::StrEq("Out of luck")));
    EXPECT_THAT(Log().Errors(), ElementsAre("FaultySystem failed: Out of luck"));
    ExpectError("FaultySystem");
    // A crash, unlike an orderly quit, gives the app no further chance to save.
    CrashAndRestart();

    EXPECT_EQ(Game().currency().Value, 1);
}

TEST_F(AppControllerTest, ABadConfigIsNamedAndLeavesTheSavesAlone) {
    // A word where a number belongs makes the config unreadable.
    PatchConfig("App Config", "ReferenceResolution.x", "wide");
    ExpectError("InitAppConfigSystem failed: configs/App Config.json");

    EXPECT_THAT([&] { Launch(); },
                ThrowsMessage<std::exception>(AllOf(HasSubstr("App Config.json"), HasSubstr("ReferenceResolution.x"))));
    Crash();

    // The install key must not exist after a start that failed at the config.
    EXPECT_FALSE(Saves().HasKey("Halvane.App.Install"));
}

}  // namespace
}  // namespace halvane::test
