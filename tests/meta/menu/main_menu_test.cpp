/*
 * Drives the menu of the running app through its buttons, by node name, and reads the outcome from
 * the game's entities, the tracked events and the indices of the levels created. Config patches,
 * text files and saved progress are put in place before a start or restart, which picks them up.
 * Flags changed on a running app need a step or more before the screen is checked.
 */
#include "meta/level/level_service.h"
#include "meta/level_flow_test.h"
#include "meta/menu/start_round_system.h"
#include "support/ad_steps.h"
#include "support/tracked_events.h"
#include "ui/modal/modal_service.h"
#include "ui/widgets/labels.h"

namespace halvane::test {
namespace {

using MainMenuTest = LevelFlowTest;

TEST_F(MainMenuTest, PlayStartsTheRoundAndLaterEndsAPause) {
    Start();
    ecs::Feature& systems = *App().appSystemsViewBarrier().Value;
    systems.Add<StartRoundSystem>(AllContexts());
    Play();
    EXPECT_FALSE(IsShown("Tiny MainMenu"));
    EXPECT_TRUE(GameState().isRoundStarted());
    EXPECT_EQ(GameState().score().Value, 0);

    // The menu comes from its pool from now on.
    for (int times = 0; times < 2; ++times) {
        Tap("PauseButton");
        Advance(1);
        // Escape must leave the pause as it is: the game stays paused until Play is pressed below.
        PressKey(engine::Key::Escape);
        EXPECT_TRUE(GameState().isPause());
        EXPECT_FALSE(IsShown("RestartButton"));
        Play();
        EXPECT_FALSE(GameState().isPause());
        EXPECT_FALSE(ModalService::Instance().HasAnyModalUi());
    }
}

TEST_F(MainMenuTest, ThePointerReachesTheGameWhileTheMenuSlidesAway) {
    Start();
    Step();
    Tap("PlayButton");
    Step(2);
    // Guards the point of the test. The menu must still be visible two frames after Play, or the
    // tap on the button beneath it would prove nothing.
    ASSERT_TRUE(IsShown("Tiny MainMenu"));
    Tap("RestartButton");
    EXPECT_EQ(Record().Retries, 1);
}

TEST_F(MainMenuTest, RateAndSocialButtonsShowOnlyWhenTheyLeadSomewhere) {
    Start();
    EXPECT_FALSE(IsShown("RateButton") || IsShown("InstagramButton"));

    PatchConfig("Service Config", "HasStorePage", true);
    WriteAsset("text/English.txt", "Links.Instagram = https://example.org/belvex");
    Restart();
    Step();
    Tap("InstagramButton");
    Tap("RateButton");
    ASSERT_EQ(Platform().OpenedUrls.size(), 2u);
    EXPECT_EQ(Platform().OpenedUrls[0], "https://example.org/belvex");
    // Two links were opened, but a single click event is expected.
    EXPECT_EQ(TrackedEvents(Log(), "TrackButtonClicked").size(), 1u);
    EXPECT_TRUE(App().isAppRated());
}

TEST_F(MainMenuTest, TheReminderSlidesInForAPlayerWhoOptedOutUntilAdsAreDisabled) {
    Start();
    // Longer than the 5.1 seconds that suffice below, so the button is missing for lack of an
    // opt-out and not because it is still to come.
    Advance(6);
    EXPECT_FALSE(IsShown("GdprReminderButton"));

    App().ReplaceGdprAnalytics(GdprStatus::OptOut);
    App().CreateEntity().isGdprConsentUpdated(true);
    // The two waits bracket the delay: still hidden 2.9 seconds after the consent update, shown
    // after 2.9 + 2.2 = 5.1.
    Advance(2.9f);
    EXPECT_FALSE(IsShown("GdprReminderButton"));
    Advance(2.2f);
    EXPECT_TRUE(IsShown("GdprReminderButton"));

    App().areAdsDisabled(true);
    Step();
    EXPECT_FALSE(IsShown("GdprReminderButton"));
}

TEST_F(MainMenuTest, RestartCountsARetryOnlyWhileTheLevelIsUndecided) {
    StartAndPlay();
    Tap("RestartButton");
    Step();
    EXPECT_EQ(_createdLevels.size(), 2u);
    EXPECT_EQ(Game().levelEndResult().Value, "retry");
    EXPECT_EQ(TrackedEvents(Log(), "TrackLevelRetry").size(), 1u);

    // Once the level is lost, the same tap must neither create a third level nor raise the retries
    // above 1.
    Lose();
    Tap("RestartButton");
    Step();
    EXPECT_EQ(_createdLevels.size(), 2u);
    EXPECT_EQ(Record().Retries, 1);
}

TEST_F(MainMenuTest, RestartWaitsForTheInterstitial) {
    PatchConfig("App Config", "AdFreeSkips", 0);
    SaveProgress(8, 8);
    StartAndPlay();
    Tap("RestartButton");
    Step(2);
    // The level with index 8 was created once, by the start. The second 8 may appear after the ad
    // has closed, not before.
    EXPECT_EQ(_createdLevels, std::vector{8});
    CloseInterstitial(*this);
    EXPECT_EQ(_createdLevels, (std::vector{8, 8}));
}

TEST_F(MainMenuTest, TheLabelShowsThePlayersLevelCountedFromOne) {
    StartAndPlay();
    const UiLabel& label = *FindShown("LevelLabel")->Get<UiLabel>();
    EXPECT_EQ(label.Text(), "Level 1");
    // The label found before is kept, so the same node has to follow the change: index 24 reads as
    // 25.
    LevelService::StartLevel(24);
    Step();
    EXPECT_EQ(label.Text(), "Level 25");
}

}  // namespace
}  // namespace halvane::test
