// The skin button, the pages and the offers below them.
#include <climits>

#include "engine/canvas/scroll_view.h"
#include "meta/level/level_service.h"
#include "meta/skins/skin_shop_test.h"
#include "support/tracked_events.h"

namespace halvane::test {
namespace {

class SkinScreenTest : public SkinShopTest {
protected:
    // In logical pixels, in steps of 20.
    void Swipe(float x, float y = 0) {
        const Vector2 start(270, 450);
        // The way is divided into 8 steps: 160 pixels make 20 a step, 96 make 12 and 64 make 8.
        // The speed decides whether a page turns, so a longer swipe is also a faster one.
        Drag(start, start + Vector2(x, y), 8);
        Advance(0.5f);
    }

    void StartVideoRoulette() {
        Tap("UnlockRandomRewardedButton");
        WatchVideo(*this);
        Advance(0.5f);
        // The callers interrupt the roulette, so it must be seen running before they do.
        ASSERT_TRUE(IsShown("UnlockBorder"));
    }
};

TEST_F(SkinScreenTest, TheButtonComesWithItsLevelAndCallsWhileASkinCanBeAfforded) {
    SetCompletedLevels(1);
    Start();
    EXPECT_FALSE(IsShown("SkinButton"));
    LevelService::StartLevel(2);
    Step(2);
    ASSERT_TRUE(IsShown("SkinButton"));
    // The cheapest offer costs 100. The step back to 0 shows that the badge also goes away again.
    for (const int coins : {99, 100, 0}) {
        Game().ReplaceCurrency(coins);
        Step(3);
        EXPECT_EQ(IsShown("SkinButton/Badge"), coins == 100) << coins;
    }

    const Vector2 button = CenterOf("SkinButton");
    Click(button);
    Click(button);
    Advance(0.5f);
    // The second click must not open the screen, or be counted, a second time.
    EXPECT_EQ(TrackedEvents(Log(), "TrackSkinSelectorButton").size(), 1u);
    Leave();
    Tap("PlayButton");
}

TEST_F(SkinScreenTest, EachPageBringsItsOwnOffersAndOpeningStartsOnTheFirst) {
    StartWithCoins(0);
    // Joins the title and the visible controls into one string, so a comparison also fails on a
    // control that should be hidden.
    const auto shown = [&] {
        std::string names = TextOf("PageTitle");
        for (const char* name : {"LastPageButton", "NextPageButton", "MoneyPool", "UnlockRandomMoneyButton",
                                 "GetMoneyThroughAdsButton", "UnlockRandomRewardedButton"}) {
            if (IsShown(std::string("SkinScreen/") + name)) names += std::string(" ") + name;
        }
        return names;
    };
    const std::string first = "Coins NextPageButton MoneyPool UnlockRandomMoneyButton GetMoneyThroughAdsButton";
    const std::string last = "Videos LastPageButton UnlockRandomRewardedButton";
    EXPECT_EQ(shown(), first);
    EXPECT_EQ(CenterOf("Cell Priced").x, CenterOf("Cell First").x) << "An unknown id keeps its slot";
    // There is no page before the first, so this swipe springs back. The third swipe to the left
    // below does the same on the last page.
    Swipe(160);
    EXPECT_EQ(shown(), first);
    Swipe(-160);
    EXPECT_EQ(shown(), "Earned LastPageButton NextPageButton");
    Swipe(-160);
    Swipe(-160);
    EXPECT_EQ(shown(), last);

    // A turn that begins during another completes that one first.
    Tap("LastPageButton");
    // From page 3 the four taps lead to 2, 1, 2 and 3. Were a tap lost during a running turn,
    // another page would be shown at the end.
    Tap("LastPageButton");
    Tap("NextPageButton");
    TapAndWait("NextPageButton");
    EXPECT_EQ(shown(), last);
    EXPECT_FALSE(IsShown("Cell Start") || IsShown("Cell Veteran"));

    Tap("LastPageButton");
    // Leaves in the middle of a turn. Opening again must start on the first page, and the pager
    // must hold just its three pages, with none left over.
    Leave();
    Open();
    EXPECT_EQ(shown(), first);
    EXPECT_EQ(FindShown("Pager")->Children().size(), 3u);
}

TEST_F(SkinScreenTest, ADragEitherScrollsOrTurnsThePageAndSelectsNothing) {
    // With these skins owned, a drag mistaken for a tap on a cell would change the selection,
    // which is checked at the end.
    Saves().SetString("Belvex.Skin.Unlocked", "First, Second, Third, Priced");
    // Long enough for the page to exceed its view, so that there is something to scroll.
    WriteCatalogue(R"(["Start", "Second", "First", "Third", "Priced", "Veteran", "Patient", "Ahead",
                       "Social", "Boxed", "Retired", "Watched", "Lucky"])");
    StartWithCoins(0);
    const auto& scroll = *FindShown("SkinScreen/Scroll")->Get<engine::ScrollView>();
    Swipe(-64, 20);  // 16 canvas units a frame
    EXPECT_EQ(TextOf("PageTitle"), "Coins");
    EXPECT_LT(scroll.Offset().y, 20) << "Only until the drag's direction is known";
    Swipe(-120, 160);
    EXPECT_EQ(TextOf("PageTitle"), "Coins");
    EXPECT_GT(scroll.Offset().y, 40);
    // 12 pixels a step are enough to turn the page, where the 8 of the first swipe were not.
    Swipe(-96);  // 24
    EXPECT_EQ(TextOf("PageTitle"), "Earned");
    EXPECT_EQ(Selected(), "Start");
}

TEST_F(SkinScreenTest, TheRouletteSellsTheSkinsInTheirOrderAtARisingPrice) {
    // 449 pays 100 and then 150, which leaves 349 and 199. That is one short of the third price of
    // 200, so the button must be disabled.
    StartWithCoins(449);
    const Vector2 button = CenterOf("UnlockRandomMoneyButton");
    Click(button);
    Advance(1);
    EXPECT_TRUE(IsShown("UnlockBorder"));
    // While the roulette runs, another purchase, a page turn and leaving must all be ignored. A
    // second charge would show in the coins below.
    for (const Vector2 point : {button, CenterOf("NextPageButton"), CenterOf("SkinScreen/BackButton")}) Click(point);
    EXPECT_FALSE(Owns("First"));
    Advance(2.1f);
    EXPECT_EQ(Selected(), "First");
    EXPECT_EQ(Coins(), 349);
    EXPECT_EQ(TextOf("SkinCost"), "150");
    EXPECT_FALSE(IsShown("UnlockBorder"));

    TapAndWait("UnlockRandomMoneyButton", 3.1f);
    EXPECT_EQ(Coins(), 199);
    EXPECT_FALSE(IsEnabled("UnlockRandomMoneyButton"));

    // The last skin needs no roulette.
    Game().ReplaceCurrency(1000);
    Step();
    Click(button);
    Click(button);
    EXPECT_FALSE(IsEnabled("UnlockRandomMoneyButton"));
    ExpectWornForGood("Third");
    EXPECT_EQ(Coins(), 800);
}

TEST_F(SkinScreenTest, ACrashAroundTheRoulettesEndLeavesTheSkinOrTheCoins) {
    // Collects whether the skin was owned after each crash. Both answers must occur, or the frames
    // tried missed the moment of the award.
    std::set<bool> outcomes;
    for (const int frames : {177, 178, 179, 180, 181, 182}) {
        StartWithCoins(100);
        Tap("UnlockRandomMoneyButton");
        Step(frames);
        CrashAndRestart();
        // Coins and skin change hands together: a crash may leave either one, but not both and not
        // neither.
        EXPECT_EQ(Coins(), Owns("First") ? 0 : 100) << frames;
        outcomes.insert(Owns("First"));
        // The skin stays owned in the saves, so a further round would no longer start from the
        // same state.
        if (Owns("First")) break;
    }
    EXPECT_EQ(outcomes.size(), 2u);
}

TEST_F(SkinScreenTest, LeavingARouletteKeepsTheCoinsButAwardsWhatAVideoPaidFor) {
    StartWithCoins(100);
    TapAndWait("UnlockRandomMoneyButton", 1);
    Leave();
    // Long enough for the roulette to have finished, had it gone on behind the closed screen.
    Advance(3);
    EXPECT_FALSE(Owns("First"));
    EXPECT_EQ(Coins(), 100);

    Open(kVideos);
    StartVideoRoulette();
    // The video has already been watched, so leaving must hand over the skin at once instead of
    // dropping it.
    Leave();
    EXPECT_EQ(Selected(), "Lucky");
    EXPECT_FALSE(Owns("Luckier"));
    EXPECT_EQ(TrackedEvents(Log(), "TrackSkinSelected").size(), 1u);

    Open(kVideos);
    Tap("UnlockRandomRewardedButton");
    CloseVideoEarly(*this);
    // A video closed early starts no roulette, even after a wait.
    Advance(5);
    EXPECT_FALSE(Owns("Luckier"));
    Tap("UnlockRandomRewardedButton");
    WatchVideo(*this);
    // "Luckier" was the last skin for videos, so nothing is left for the button to offer.
    EXPECT_FALSE(IsEnabled("UnlockRandomRewardedButton"));
    ExpectWornForGood("Luckier");
    EXPECT_EQ(Coins(), 100);
}

TEST_F(SkinScreenTest, QuittingDuringARoulettePaidByAVideoAwardsTheSkin) {
    StartWithCoins(0, kVideos);
    StartVideoRoulette();
    Restart();
    EXPECT_TRUE(Owns("Lucky"));
    EXPECT_EQ(Selected(), "Lucky");
}

TEST_F(SkinScreenTest, ACrashAtAnyFrameOfARoulettePaidByAVideoStillAwardsThatOneSkin) {
    // At its start, and around the frame in which it ends.
    for (const int frames : {0, 176, 177, 178, 179, 180, 181}) {
        // Each round begins without the skin won in the one before. Otherwise the roulette would
        // go on to "Luckier".
        Saves().DeleteKey("Belvex.Skin.Unlocked");
        Saves().DeleteKey("Belvex.Skin.Selected.Ring");
        StartWithCoins(0, kVideos);
        Tap("UnlockRandomRewardedButton");
        WatchVideo(*this);
        Step(frames);
        CrashAndRestart();
        // Exactly one skin for one video: it must not be lost in the crash, nor awarded again by
        // the restart.
        EXPECT_TRUE(Owns("Lucky") && !Owns("Luckier")) << frames;
        EXPECT_EQ(Selected(), "Lucky") << frames;
        // The restart has settled the debt, and a second crash skips the saving of a regular quit.
        // If the key were still there, the next start would find a skin to award once more.
        Crash();
        EXPECT_FALSE(Saves().HasKey("Belvex.Skin.Owed")) << frames;
    }
}

TEST_F(SkinScreenTest, AVideoPaysCoinsOnceAndNeverOverflows) {
    StartWithCoins(40);
    // 40 + 60 makes 100, just the first price of the roulette, so its button must become enabled.
    EXPECT_EQ(TextOf("AdReward"), "+60");
    const Vector2 button = CenterOf("GetMoneyThroughAdsButton");
    Click(button);
    Click(button);
    WatchVideo(*this);
    Advance(5);
    EXPECT_EQ(TextOf("SkinScreen/Amount"), "100");
    EXPECT_TRUE(IsEnabled("UnlockRandomMoneyButton"));
    // Two clicks, but one payment is tracked, with the amount promised on the button.
    EXPECT_EQ(TrackedEvents(Log(), "TrackCurrencyReceived"),
              std::vector<std::string>{"TrackCurrencyReceived Trigger: rewarded_ad Amount: 60"});

    // One below the largest int, so any reward above 1 would overflow. The coins must stop at the
    // limit instead.
    Game().ReplaceCurrency(INT_MAX - 1);
    Click(button);
    WatchVideo(*this);
    EXPECT_EQ(Coins(), INT_MAX);
}

TEST_F(SkinScreenTest, ASkinWithoutACellTemplateIsNamedAndLeftOut) {
    PatchConfig("Belvex SkinConfig", "SelectionTemplates", *engine::Json::Parse("[]"));
    // Announced before the start, since the error is raised while the app runs.
    ExpectError("SelectionTemplates have no cell for the skin");
    StartWithCoins(0, kVideos);
    // The skin screen must still open without the cells, and both it and the menu must remain
    // usable.
    TapAndWait("SkinScreen/BackButton");
    Tap("PlayButton");
}

}  // namespace
}  // namespace halvane::test
