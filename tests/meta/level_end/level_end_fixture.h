// The real game, for tests of what follows a level. Every win pays 15 coins, and none offers a skin.
#pragma once

#include "app/games/active_game.h"
#include "app/games/game.h"
#include "engine/scene/scene.h"
#include "games/belvex/belvex_fixture.h"
#include "support/ad_steps.h"
#include "support/photograph.h"
#include "support/tracked_events.h"
#include "support/ui_checks.h"
#include "ui/builder/builder.h"

namespace halvane::test {

class LevelEndFixture : public BelvexFixture {
protected:
    static constexpr int kReward = 15;
    static constexpr const char* kCompletePopup = "Belvex LevelCompletePopup";
    static constexpr const char* kFailPopup = "Belvex LevelFailPopup";

    LevelEndFixture() {
        PatchConfig("Belvex CurrencyConfig", "CurrencyFromLevelCompleteMin", kReward);
        PatchConfig("Belvex CurrencyConfig", "CurrencyFromLevelCompleteMax", kReward);
        PatchConfig("Belvex SkinConfig", "MinLevelForProgressSkin", 1000);
    }

    // A feature that the game leaves out, from now until the app stops.
    template <class Feature>
    static void AddToGame() {
        ActiveGame(App())->ViewBarrierSystems()->Add<Feature>(AllContexts()).Initialize();
    }

    // Puts the part that `build` makes on the game's canvas.
    template <class Build>
    static auto& AddToCanvas(Build build) {
        decltype(&*build(std::declval<Builder&>())) part = nullptr;
        engine::Scene::Instance().Build("Extra", &NodeOf(*Game().gameCanvasEntity()), [&](engine::Node& root) {
            Builder ui(root);
            part = build(ui);
        });
        return *part;
    }

    // The first rings are solved and the rest fail.
    void Settle(std::size_t solved = 1000) {
        for (std::size_t i = 0; GameEntity & ring : Rings())
            i++ < solved ? ring.isBelvexSolved(true) : ring.isBelvexFail(true);
        Step();
    }

    void Await(const std::string& name) {
        ASSERT_TRUE(AdvanceUntil([&] { return IsShown(name); })) << name;
    }

    // Until the popup's entrance is over.
    void AwaitPopup(const std::string& name) {
        Await(name);
        Advance(2.2f);
    }

    void Win(std::size_t solved = 1000) {
        Settle(solved);
        AwaitPopup(kCompletePopup);
    }

    void TapAndWait(std::string_view button) {
        Tap(button);
        Advance(1.2f);
    }

    // Checks the resting view in every language.
    void ExpectToFit(const std::string& name, const std::string& picture) {
        for (const std::string language : kLanguagesToFit) {
            App().ReplaceLanguage(language);
            Step(3);
            Photograph(*this, picture);
            EXPECT_THAT(FindUiFaults(*FindShown(name)), testing::IsEmpty()) << picture << " in " << language;
        }
    }

    std::string TextOf(std::string_view name) const {
        const engine::Node* const node = FindShown(name);
        return node ? node->Get<UiLabel>()->Text() : "(not shown)";
    }

    static int Balance() { return Game().currency().Value; }
    std::vector<std::string> Payments() { return TrackedEvents(Log(), "TrackCurrencyReceived"); }
};

}  // namespace halvane::test
