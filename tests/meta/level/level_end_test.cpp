/*
 * Checks what follows a win or a loss: effects, popups, tracked events, the level's record and the
 * blocking of ads. SetUp fixes the delays and enters play; a test then sets the outcome through
 * Win or Lose and advances the clock to moments on either side of a delay. The waits in the tests
 * are therefore tied to the numbers in SetUp and have to change with them.
 */
#include "meta/level/level_service.h"
#include "meta/level_flow_test.h"
#include "support/sound_log.h"
#include "support/tracked_events.h"
#include "ui/modal/modal_service.h"

namespace halvane::test {
namespace {

using Clips = std::vector<std::string>;

constexpr char kCompletePopup[] = "Tiny LevelCompletePopup";
constexpr char kFailPopup[] = "Tiny LevelFailPopup";

class LevelEndTest : public LevelFlowTest {
protected:
    void SetUp() override {
        // The values come before StartAndPlay because TinyGame loads its level config as it
        // initializes.
        SetLevelConfig("WinParticlesDelay", 0.5);
        SetLevelConfig("WinAnimationDuration", 1.5);
        SetLevelConfig("FailAnimationDuration", 1);
        SetLevelConfig("MinLevelForAds", 3);
        StartAndPlay();
    }
};

TEST_F(LevelEndTest, AWinBringsConfettiAndThenThePopup) {
    const SoundLog sounds;
    Win();
    EXPECT_EQ(Game().levelEndResult().Value, "complete");
    EXPECT_EQ(TrackedEvents(Log(), "TrackLevelComplete").size(), 1u);
    Advance(0.4f);
    EXPECT_FALSE(IsShown("LevelCompleteParticles"));
    // Now about 1.4 s after the win, past the particles at 0.5 and short of the popup at 1.5. Both
    // delays count from the win: added up they would bring the popup at 2.0, and the check at 1.9
    // would fail.
    Advance(1);
    EXPECT_TRUE(IsShown("LevelCompleteParticles"));
    EXPECT_EQ(sounds.Clips(), Clips{"Confetti"});
    EXPECT_FALSE(ModalService::Instance().HasAnyModalUi());
    Advance(0.5f);
    EXPECT_TRUE(IsShown(kCompletePopup));
    EXPECT_EQ(sounds.Clips(), (Clips{"Confetti", "LevelComplete"}));
}

TEST_F(LevelEndTest, ANewLevelCancelsWhatWasStillToCome) {
    const SoundLog sounds;
    LoseAndRetry();
    WinAndContinue();
    // Two seconds outlast each delay from SetUp, so an effect or popup that was not cancelled
    // would have come by now.
    Advance(2);
    EXPECT_EQ(sounds.Clips(), Clips{});
    EXPECT_FALSE(ModalService::Instance().HasAnyModalUi());
}

TEST_F(LevelEndTest, ALateWinReplacesTheFailPopupAndKeepsTheRecordedFail) {
    for (const float lateBy : {0.5f, 2.0f}) {
        Lose();
        Advance(lateBy);
        EXPECT_EQ(Game().levelEndResult().Value, "fail");
        // The fail popup is due after 1 s, so the win arrives once before it and once while it is
        // up.
        EXPECT_EQ(IsShown(kFailPopup), lateBy > 1);
        Win();
        Advance(2);
        EXPECT_EQ(Record().Fails, 1);
        Tap("Tiny LevelCompletePopup/BackButton");
        Advance(1);
        // A fail popup left beneath the closed one would still be found here.
        EXPECT_FALSE(ModalService::Instance().HasAnyModalUi());
        LevelService::StartNextLevel();
        Step();
    }
}

TEST_F(LevelEndTest, ALossAfterTheWinDoesNotReplaceItsPopup) {
    Win();
    Lose();
    Advance(2);
    EXPECT_TRUE(IsShown(kCompletePopup));
    EXPECT_FALSE(IsShown(kFailPopup));
}

TEST_F(LevelEndTest, OtherLevelTypesAreNotReported) {
    Game().ReplaceLevelType("Bonus");
    Lose();
    Win();
    EXPECT_EQ(Record().Fails, 1);
    EXPECT_TRUE(TrackedEvents(Log(), "TrackLevelFail").empty());
    EXPECT_TRUE(TrackedEvents(Log(), "TrackLevelComplete").empty());
    CrashAndRestart();
    EXPECT_EQ(Record().Fails, 0);
}

TEST_F(LevelEndTest, TheFirstLevelsBlockAds) {
    // The step from 3 back to 0 checks that the block returns after it has been lifted.
    for (const int level : {2, 3, 0}) {
        LevelService::StartLevel(level);
        Step(2);
        EXPECT_EQ(App().areAdsBlocked(), level < 3) << level;
    }
}

}  // namespace
}  // namespace halvane::test
