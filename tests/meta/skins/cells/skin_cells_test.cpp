// Each way to get a skin from its cell.
#include "engine/core/clock.h"
#include "meta/level/level_service.h"
#include "meta/skins/skin_shop_test.h"
#include "support/tracked_events.h"

namespace halvane::test {
namespace {

using SkinCellsTest = SkinShopTest;

TEST_F(SkinCellsTest, ChoosingASkinChangesTheRingsAtOnceAndLeavesTheOthersNew) {
    // Both skins are owned but none is saved as selected, so "Start" is still worn and two cells
    // carry a badge.
    Saves().SetString("Belvex.Skin.Unlocked", "First, Second");
    StartWithCoins(0);
    // The badges outlast a visit to another page.
    TapAndWait("NextPageButton");
    TapAndWait("LastPageButton");
    EXPECT_TRUE(IsShown("Cell First/Badge"));
    EXPECT_FALSE(IsShown("Cell Start/Badge") || IsShown("Cell Third/Badge"));

    Tap("Cell First/Button");
    EXPECT_TRUE(IsShown("Ring Chrome"));
    // The choice takes the mark from the old cell and the badge from the chosen one, while
    // "Second" keeps its own.
    EXPECT_FALSE(IsShown("Ring Classic") || IsShown("Cell Start/Selected") || IsShown("Cell First/Badge"));
    EXPECT_TRUE(IsShown("Cell Second/Badge"));
    ExpectWornForGood("First");
}

TEST_F(SkinCellsTest, TappingALockedCellThatOffersNothingDoesNothing) {
    WriteAsset("text/English.txt", "Links.Instagram =");
    // Plenty of coins, so that a refusal cannot come from a lack of money and a wrong charge would
    // show in the total.
    StartWithCoins(5000);
    Tap("Cell First/Button");
    TapAndWait("NextPageButton");
    for (const std::string id : {"Veteran", "Patient", "Ahead", "Social", "Boxed", "Retired"}) {
        // The wait gives an unlock that comes with a delay, as the social one does, the time to
        // happen before the check.
        TapAndWait("Cell " + id + "/Button", 0.6f);
        EXPECT_FALSE(Owns(id) || App().isShowingAd()) << id;
    }
    EXPECT_EQ(Selected(), "Start");
    EXPECT_EQ(Coins(), 5000);
    EXPECT_TRUE(Platform().OpenedUrls.empty());
}

TEST_F(SkinCellsTest, ASkinIsBoughtOnceAndOnlyAtItsFullPrice) {
    // One coin short of the price of 300.
    StartWithCoins(299);
    EXPECT_EQ(TextOf("Cell Priced/Cost"), "300");
    EXPECT_FALSE(IsEnabled("Cell Priced/BuyButton"));
    Tap("Cell Priced/Button");
    EXPECT_FALSE(Owns("Priced"));

    // Enough for two purchases. If the second click below were charged as well, 0 coins would be
    // left instead of 300.
    Game().ReplaceCurrency(600);
    Step();
    // The position is taken once, so that the second click lands on the same spot whatever the
    // first has done to the button.
    const Vector2 button = CenterOf("Cell Priced/BuyButton");
    Click(button);
    Click(button);
    Advance(1);
    // The rays are up one second after the purchase and gone by 2.1 seconds.
    EXPECT_TRUE(IsShown("Cell Priced/Rays"));
    Advance(1.1f);
    EXPECT_FALSE(IsShown("Cell Priced/Rays"));
    ExpectWornForGood("Priced");
    EXPECT_EQ(Coins(), 300);
}

TEST_F(SkinCellsTest, OnlyAVideoWatchedToItsEndUnlocksASkin) {
    StartWithCoins(0, kVideos);
    Tap("Cell Watched/BuyButton");
    // Two ways to get no reward come first: a video closed early, then none available, which
    // brings a popup to dismiss. Neither may unlock the skin.
    CloseVideoEarly(*this);
    SetAdFill(false);
    TapAndWait("Cell Watched/BuyButton", 1);
    TapAndWait("OkButton", 1);
    EXPECT_FALSE(Owns("Watched"));

    SetAdFill(true);
    Advance(5);
    const Vector2 button = CenterOf("Cell Watched/BuyButton");
    Click(button);
    Click(button);
    WatchVideo(*this);
    // The double click must lead to a single video.
    EXPECT_EQ(App().totalRewardedVideos().Value, 1);
    ExpectWornForGood("Watched");
}

TEST_F(SkinCellsTest, ADeclinedProgressSkinIsOfferedForAVideo) {
    // Being listed here is what sets "Declined" apart from "Ahead", another progress skin without
    // a buy button.
    Saves().SetString("Belvex.Skin.Unlockable", "Declined");
    StartWithCoins(0, kEarned);
    EXPECT_FALSE(IsShown("Cell Ahead/BuyButton"));
    Tap("Cell Declined/BuyButton");
    WatchVideo(*this);
    ExpectWornForGood("Declined");
    // Owning the skin must also clear its mark as declined, or it would still count as one to
    // offer.
    EXPECT_FALSE(Game().GetEntityWithSkinId("Declined")->isSkinUnlockable());
}

TEST_F(SkinCellsTest, TheSocialLinkOpensOnceAndUnlocksItsSkin) {
    StartWithCoins(0, kEarned);
    Tap("Cell Social/Button");
    Tap("Cell Social/Button");
    // The tap does not unlock at once. The skin is owned by the end of the 0.6 seconds below, with
    // one link opened for two taps.
    EXPECT_FALSE(Owns("Social"));
    Advance(0.6f);
    EXPECT_EQ(Platform().OpenedUrls, std::vector<std::string>{"https://example.org/belvex"});
    EXPECT_EQ(TrackedEvents(Log(), "TrackInstagramSkin").size(), 1u);
    ExpectWornForGood("Social");
}

TEST_F(SkinCellsTest, ALevelSkinCountsTheLevelsUntilItIsOwned) {
    StartWithCoins(0, kEarned);
    EXPECT_EQ(TextOf("Cell Veteran/LevelText"), "2/4");
    // Indices count from zero, so starting level 4 puts four levels behind the player and meets
    // the 4 in "2/4".
    LevelService::StartLevel(4);
    Advance(0.2f);
    EXPECT_TRUE(IsShown("Cell Veteran/Badge"));
    Tap("Cell Veteran/Button");
    ExpectWornForGood("Veteran");
}

TEST_F(SkinCellsTest, ATimeSkinCountsDownFromWhenItsPageIsShown) {
    StartWithCoins(0);
    const DateTime unlockTime = Game().GetEntityWithSkinId("Patient")->skinUnlockTime().Value;
    // Moves the calendar to four seconds before the unlock. Turning the page uses up part of that,
    // which is why the text starts at "3s".
    ShiftCalendar(unlockTime - engine::Clock::Instance().UtcNow() - FromSeconds(4));
    TapAndWait("NextPageButton");
    EXPECT_EQ(TextOf("Cell Patient/RemainingTime"), "3s");
    ASSERT_TRUE(AdvanceUntil([&] { return TextOf("Cell Patient/RemainingTime") == "1s"; }, 3));
    // At "1s" less than two seconds are left even if the text rounds down, so 2.1 seconds lead
    // past the unlock.
    Advance(2.1f);
    Tap("Cell Patient/Button");
    ExpectWornForGood("Patient");
}

}  // namespace
}  // namespace halvane::test
