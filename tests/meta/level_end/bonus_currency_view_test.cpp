/*
 * Checks the offer to multiply a win's coins by watching a video, and that a win is paid exactly
 * once whichever way the popup is left. The constructor sets the multiple and the levels that
 * offer it, and LevelEndFixture fixes the plain reward at 15, so a payment is either 15 or 45. The
 * tests stop at different points between the win and the next level, and compare the balance, the
 * saved currency or the tracked payments.
 */
#include "meta/level_end/level_end_fixture.h"

namespace halvane::test {
namespace {

class BonusCurrencyTest : public LevelEndFixture {
protected:
    BonusCurrencyTest() {
        PatchConfig("Belvex CurrencyConfig", "CurrencyMultiplier", 3);
        PatchConfig("Belvex CurrencyConfig", "CurrencyMultiplierLevelStart", 1);
        // The sequence counts levels from 1, so a start of 1 and an interval of 3 give levels 0
        // and 3 when counted from 0.
        PatchConfig("Belvex CurrencyConfig", "CurrencyMultiplierLevelInterval", 3);
    }
};

TEST_F(BonusCurrencyTest, OnlyAPerfectWinAtABonusLevelIsOfferedIt) {
    Play();
    // Level 1 is no bonus level even with its rings solved. Level 3 is one, but 8 solved rings
    // still win without the offer, which takes 10.
    for (const auto& [level, solved, isOffered] :
         {std::tuple(0, 3, true), {1, 4, false}, {3, 8, false}, {3, 10, true}}) {
        StartLevel(level);
        Win(solved);
        EXPECT_EQ(IsShown("BonusButton"), isOffered) << solved << " rings in level " << level;
    }
}

TEST_F(BonusCurrencyTest, AWatchedVideoPaysTheMultipleInPlaceOfThePlainAmount) {
    Play();
    Win();
    EXPECT_FALSE(IsShown("Balance"));
    Tap("BonusButton");
    WatchVideo(*this);
    Advance(0.5f);
    Photograph(*this, "BonusFlying");
    EXPECT_TRUE(IsShown("FlyingIcon"));
    Advance(1);
    EXPECT_EQ(TextOf("Balance/Amount"), "45");
    EXPECT_FALSE(IsShown("BonusButton"));
    ExpectToFit(kCompletePopup, "BonusClaimed");

    TapAndWait("ContinueButton");
    // A single entry of 45 rules out a plain 15 with 30 added later.
    EXPECT_THAT(Payments(), testing::ElementsAre("TrackCurrencyReceived Trigger: level_end Amount: 45"));
    EXPECT_EQ(Balance(), 45);
}

TEST_F(BonusCurrencyTest, WithoutTheVideoTheOfferStandsAndThePlainAmountIsPaidOnce) {
    Play();
    Win();
    Tap("BonusButton");
    CloseVideoEarly(*this);
    Advance(1);

    // Now no video can be had at all; this too must leave the offer open and the balance at 0.
    SetAdFill(false);
    TapAndWait("BonusButton");
    EXPECT_FALSE(IsShown(kCompletePopup)) << "another popup covers it";
    TapAndWait("NoAdsPopup/OkButton");
    EXPECT_TRUE(IsShown("BonusButton"));
    EXPECT_EQ(Balance(), 0);

    TapAndWait("ContinueButton");
    EXPECT_EQ(Balance(), kReward);
}

TEST_F(BonusCurrencyTest, AWinIsPaidOnceWheneverTheProgramEnds) {
    // The cases climb through the levels, so each level has to offer the bonus.
    PatchConfig("Belvex CurrencyConfig", "CurrencyMultiplierLevelInterval", 1);
    const auto tapBonus = [this] {
        Win();
        Tap("BonusButton");
    };
    const struct {
        const char* When;
        std::function<void()> Reach;
        int Pay;
    } cases[] = {
        {"before the popup", [&] { Settle(), Step(2); }, kReward},
        {"in its entrance", [&] { Settle(), Await(kCompletePopup); }, kReward},
        {"in the video", [&] { tapBonus(), Advance(1); }, kReward},
        {"as the video ends", [&] { tapBonus(), Advance(1), AdvanceUntil([] { return !App().isShowingAd(); }); },
         3 * kReward},
        {"after the video", [&] { tapBonus(), WatchVideo(*this); }, 3 * kReward},
        {"under another popup", [&] { SetAdFill(false), tapBonus(), Advance(1); }, kReward},
        {"after Continue", [&] { Win(), Tap("ContinueButton"); }, kReward},
    };
    int expected = 0;
    for (const auto& [when, reach, pay] : cases) {
        SCOPED_TRACE(when);
        Play();
        reach();
        Quit();
        // After a quit the save itself must hold the coins. EXPECT_EQ evaluates its arguments
        // once, so the sum grows by one payment per check.
        EXPECT_EQ(Saves().GetInt("Game.Currency", 0), expected += pay);

        Play();
        reach();
        CrashAndRestart();
        // After a kill the relaunched game is asked, so a win that is still owed may be paid
        // during the launch.
        EXPECT_EQ(Balance(), expected += pay) << "after a kill";
        Crash();
    }
}

TEST_F(BonusCurrencyTest, AWinIsPaidWhenTheGameIsSwitchedAwayFrom) {
    Play();
    Win();
    App().ReplaceRequestGameSwitch("Belvex");
    Advance(2);
    EXPECT_EQ(Balance(), kReward);
    EXPECT_THAT(Payments(), testing::SizeIs(1));
}

TEST_F(BonusCurrencyTest, TheCoinsAreSavedInTheFrameInWhichThePopupIsLeft) {
    Play();
    Win();
    Tap("ContinueButton");
    // No frame is stepped between the tap and the kill, so progress and coins must both have been
    // saved by the tap's own frame.
    CrashAndRestart();
    EXPECT_EQ(LevelService::CompletedLevels(), 1);
    EXPECT_EQ(Balance(), kReward);
}

}  // namespace
}  // namespace halvane::test
