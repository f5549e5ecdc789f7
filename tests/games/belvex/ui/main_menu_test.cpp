/*
 * Starts the app with prepared saves or a system language and reads its menus as they appear on
 * screen. One test fills the menus with long values and looks for layout faults in each language
 * of a list, and the other checks which language a first start picks.
 */
#include <gmock/gmock.h>

#include "support/app_test.h"
#include "support/photograph.h"
#include "support/ui_checks.h"
#include "ui/views/view_factories.h"
#include "ui/widgets/labels.h"

namespace halvane::test {
namespace {

class BelvexMenuTest : public AppTest {
protected:
    // Leaves the app in the last language of the list. The frames after each change give texts and
    // layout time to settle before they are measured.
    void ExpectToFit(const std::string& view) {
        ASSERT_TRUE(IsShown(view)) << view;
        for (const char* language : kLanguagesToFit) {
            App().ReplaceLanguage(language);
            Step(3);
            Photograph(*this, view);
            EXPECT_THAT(FindUiFaults(*FindShown(view)), testing::IsEmpty()) << view << " in " << language;
        }
    }
};

TEST_F(BelvexMenuTest, TheFullestMenuAndTheBarFitInEveryLanguage) {
    PatchConfig("Service Config", "HasStorePage", true);
    // Long numbers make the labels as wide as they are likely to get.
    Saves().SetInt("Belvex.CompletedLevels", 1234);
    Saves().SetInt("Belvex.HighestLevel", 1234);
    Saves().SetInt("Game.Currency", 123456);
    Start();
    App().ReplaceGdprAnalytics(GdprStatus::OptOut);
    App().CreateEntity().isGdprConsentUpdated(true);
    Advance(6);
    ExpectToFit("Belvex MainMenu");

    Tap("PlayButton");
    Advance(1);
    Tap("RestartButton");
    Advance(1);
    EXPECT_TRUE(IsShown("SkipButton"));
    EXPECT_FALSE(IsShown("HintButton"));
    ExpectToFit("Belvex BottomUiSkip");

    CreateGameScreen(Game(), "MainMenu");
    Advance(6);
    ExpectToFit("MainMenu");
}

TEST_F(BelvexMenuTest, TheFirstMenuSpeaksTheLanguageOfTheSystem) {
    // The last row is the fallback: a system set to Thai gets the English texts.
    const std::array<std::string, 3> cases[] = {
        {"de", "Spielen", "Level 1"}, {"fr", "Jouer", "Niveau 1"}, {"th", "Play", "Level 1"}};
    for (const auto& [language, play, level] : cases) {
        SetLocale(language, "CH");
        Start();
        EXPECT_EQ(FindShown("PlayButton/Label")->Get<UiLabel>()->Text(), play);
        EXPECT_EQ(FindShown("LevelLabel")->Get<UiLabel>()->Text(), level);
        // Ends this run, so that the next pass starts the app under its own locale.
        Quit();
    }
}

}  // namespace
}  // namespace halvane::test
