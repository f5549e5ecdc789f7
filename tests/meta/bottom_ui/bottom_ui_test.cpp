/*
 * Plays a level until the skip and hint buttons appear, then follows what a tap on them leads to,
 * through the rewarded video to the end or restart of the level. The fixture starts at level 7
 * with the buttons allowed from level 5, and GetStuck supplies the lost attempt that they wait
 * for. The outcome is read from the game, the level's record, the tracked events and the saves.
 */
#include "meta/level/level_service.h"
#include "meta/level_flow_test.h"
#include "support/ad_steps.h"
#include "support/tracked_events.h"
#include "ui/widgets/buttons.h"

namespace halvane::test {
namespace {

class BottomUiTest : public LevelFlowTest {
protected:
    void SetUp() override {
        SetLevelConfig("MinLevelForBottomUi", 5);
        SaveProgress(7, 7);
        StartAndPlay();
    }

    void GetStuck() {
        LoseAndRetry();
        Advance(1);
    }

    // Being shown and reacting to a tap are separate states, and the tests need both. The first
    // condition also guards the second, which uses the node that was found.
    bool CanTap(std::string_view button) const {
        return IsShown(button) && FindShown(button)->Get<UiBottomUiButton>()->RespondsToInteraction();
    }
};

TEST_F(BottomUiTest, ShowsFromTheSecondAttemptAtALevelThatIsHighEnough) {
    EXPECT_FALSE(IsShown("SkipButton"));
    GetStuck();
    EXPECT_TRUE(CanTap("SkipButton") && CanTap("HintButton"));

    Lose();
    // The loss ends the attempt, so the buttons stop reacting until the level starts again.
    EXPECT_FALSE(CanTap("SkipButton") || CanTap("HintButton"));
    LevelService::StartCurrentLevel();
    Advance(1);
    EXPECT_TRUE(CanTap("SkipButton") && CanTap("HintButton"));

    Tap("PauseButton");
    Advance(1);
    EXPECT_FALSE(IsShown("SkipButton"));
    Play();
    EXPECT_TRUE(CanTap("SkipButton"));

    WinAndContinue();
    Advance(1);
    EXPECT_FALSE(IsShown("SkipButton"));

    // Level 4 is one below the minimum, so even a second attempt there brings no buttons.
    LevelService::StartLevel(4);
    Step();
    GetStuck();
    EXPECT_FALSE(IsShown("SkipButton"));
}

TEST_F(BottomUiTest, ASkipCompletesTheLevel) {
    GetStuck();
    Tap("SkipButton");
    // The tap only opens the video; the level is completed by watching it to the end.
    EXPECT_FALSE(Game().isLevelComplete());
    WatchVideo(*this);
    Advance(0.8f);
    EXPECT_TRUE(Record().Skipped);
    EXPECT_EQ(Game().levelEndResult().Value, "skip");
    EXPECT_EQ(TrackedEvents(Log(), "TrackLevelSkip").size(), 1u);
    EXPECT_EQ(TrackedEvents(Log(), "TrackLevelComplete").size(), 1u);
    CrashAndRestart();
    EXPECT_EQ(LevelService::CompletedLevels(), 8);
}

TEST_F(BottomUiTest, WithoutTheRewardTheLevelGoesOnAndTheButtonComesBack) {
    GetStuck();
    Tap("SkipButton");
    CloseVideoEarly(*this);
    Advance(1);
    EXPECT_TRUE(CanTap("SkipButton"));

    // With no ad to show, the tap ends in a message to dismiss, and the button must work again
    // afterwards.
    SetAdFill(false);
    Tap("SkipButton");
    Advance(1);
    Tap("OkButton");
    Advance(1);
    EXPECT_TRUE(CanTap("SkipButton"));
    EXPECT_FALSE(Game().isLevelComplete() || Record().Skipped);
}

TEST_F(BottomUiTest, AWinBehindTheVideoIsNotRestartedByTheHint) {
    GetStuck();
    Tap("HintButton");
    // The win comes while the video is still running, so the reward arrives at a level that is
    // already over and must neither restart it nor leave a hint.
    Win();
    WatchVideo(*this);
    Advance(0.8f);
    EXPECT_TRUE(Game().isLevelComplete());
    EXPECT_FALSE(Game().hasLevelHint());
}

TEST_F(BottomUiTest, AHintRestartsTheLevelAndLastsUntilTheNextOne) {
    GetStuck();
    Tap("HintButton");
    WatchVideo(*this);
    Advance(0.8f);
    // Level 7 is created three times: at the start, for the retry in GetStuck, and for the hint.
    EXPECT_EQ(_createdLevels, (std::vector{7, 7, 7}));
    EXPECT_TRUE(Record().Hint);
    EXPECT_EQ(Game().levelEndResult().Value, "hint");
    EXPECT_FALSE(CanTap("HintButton"));

    RestartAndPlay();
    EXPECT_EQ(Game().levelHint().Value, 7);
    EXPECT_TRUE(IsShown("HintButton") && CanTap("SkipButton"));
    EXPECT_FALSE(CanTap("HintButton"));

    WinAndContinue();
    // The buttons need a lost attempt on the new level too, before the hint can be seen to be on
    // offer again.
    GetStuck();
    EXPECT_FALSE(Saves().HasKey("Game.Level.Hint"));
    EXPECT_TRUE(CanTap("HintButton"));
}

}  // namespace
}  // namespace halvane::test
