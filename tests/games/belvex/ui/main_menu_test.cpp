#include <gmock/gmock.h>

#include "support/app_test.h"
#include "support/ui_checks.h"
#include "ui/views/view_factories.h"

namespace halvane::test {
namespace {

class BelvexMenuTest : public AppTest {
protected:
    void ExpectToFit(std::string_view view) {
        ASSERT_TRUE(IsShown(view)) << view;
        EXPECT_THAT(FindUiFaults(*FindShown(view)), testing::IsEmpty()) << view;
    }
};

TEST_F(BelvexMenuTest, TheFullestMenuAndTheBarFitInLongWords) {
    PatchConfig("Service Config", "HasStorePage", true);
    Saves().SetInt("Belvex.CompletedLevels", 1234);
    Saves().SetInt("Belvex.HighestLevel", 1234);
    Saves().SetInt("Game.Currency", 123456);
    Start();
    App().ReplaceLanguage("double-length");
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

}  // namespace
}  // namespace halvane::test
