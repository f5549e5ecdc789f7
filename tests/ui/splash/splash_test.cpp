/*
 * Checks that the splash screen covers a starting app but leaves an app popup usable, and goes
 * once the scenes are preloaded.
 */
#include "../widget_fixture.h"

namespace halvane::test {
namespace {

using SplashTest = WidgetFixture;

TEST_F(SplashTest, CoversTheStartButNotTheAppsPopupsUntilTheGameIsReady) {
    EXPECT_FALSE(IsShown("SplashScreen"));

    PatchConfig("App Config", "ScreenRecorderAppId", "org.example.recorder");
    Launch();
    // Keeps the app from being ready, so the splash is still up after the second that Open waits.
    App().areAllScenesPreloaded(false);
    Open<ModalUiPopup>(CreateAppPopup(Game(), "RecordingPopup"));
    EXPECT_TRUE(IsShown("SplashScreen"));
    Tap("StoreButton");
    ASSERT_EQ(Platform().OpenedUrls.size(), 1u);
    EXPECT_TRUE(Platform().OpenedUrls[0].ends_with("details?id=org.example.recorder"));

    App().areAllScenesPreloaded(true);
    AdvanceUntilReady();
    EXPECT_FALSE(IsShown("SplashScreen"));
}

}  // namespace
}  // namespace halvane::test
