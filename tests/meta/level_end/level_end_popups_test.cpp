/*
 * Plays levels of the Belvex game up to the popups that end them, and checks what leaving a popup
 * does to progress, coins, ads and the rating prompt, and whether the texts fit in each language.
 * The usual path is an outcome, a wait for the popup's entrance and a tap on Continue. The wait
 * matters because the button takes no input until it is in. Config patches are made before Play,
 * so that the game comes up with them.
 */
#include <set>
#include <sstream>

#include "app/localization/localization.h"
#include "meta/level_end/level_end_fixture.h"
#include "services/links/link_inbox.h"
#include "ui/modal/modal_service.h"
#include "ui/views/view_factories.h"

namespace halvane::test {
namespace {

class LevelEndPopupsTest : public LevelEndFixture {
protected:
    // With both values at 0 an ad is due from the first level on, so a test needs just one win or
    // loss to get one.
    void ShowAnInterstitialAfterEveryLevel() {
        PatchConfig("Belvex LevelConfig", "MinLevelForAds", 0);
        PatchConfig("App Config", "AdFreeSkips", 0);
    }

    // Taps where Continue is or will be, and presses Escape, as fast as the frames go.
    void Hammer(Vector2 point, const std::function<bool()>& isOver) {
        // The limit of 200 rounds keeps a popup that never closes from hanging the test. The
        // condition is asked before each round, so nothing more is pressed once it holds.
        for (int i = 0; i < 200 && !isOver(); ++i) {
            Click(point);
            PressKey(engine::Key::Escape);
        }
    }
};

TEST_F(LevelEndPopupsTest, ThreeLevelsPayOnceEachAndAreKeptOverARestart) {
    UseStraightLevels(*this, {3, 3, 3, 3, 3});
    Play();
    for (int level = 1; level <= 3; ++level) {
        PourIntoHole();
        AwaitPopup(kCompletePopup);
        EXPECT_EQ(TextOf("RewardAmount"), "+15");
        // The label already announces the coins, but the balance waits for Continue: in the second
        // round it is 15 before the tap and 30 after it.
        EXPECT_EQ(Balance(), (level - 1) * kReward);
        TapAndWait("ContinueButton");
        EXPECT_FALSE(IsShown(kCompletePopup));
        EXPECT_EQ(Balance(), level * kReward);
    }
    Restart();
    EXPECT_EQ(LevelService::CurrentLevel(), 3);
    EXPECT_EQ(Balance(), 3 * kReward);
}

TEST_F(LevelEndPopupsTest, ALossPaysNothingAndIsTriedAgainAndThenSkipped) {
    // The skip button is needed in the very first level.
    PatchConfig("Belvex LevelConfig", "MinLevelForBottomUi", 0);
    Play();
    SpillOntoFloor();
    AwaitPopup(kFailPopup);
    TapAndWait("ContinueButton");
    EXPECT_FALSE(IsShown(kFailPopup));
    EXPECT_FALSE(IsDecided());
    EXPECT_EQ(LevelService::CompletedLevels(), 0);
    EXPECT_THAT(Payments(), testing::IsEmpty());

    EXPECT_FALSE(IsShown("HintButton"));
    // A skipped level counts as won: the complete popup follows the video, and both the level and
    // its 15 coins are kept over the restart.
    Tap("SkipButton");
    WatchVideo(*this);
    AwaitPopup(kCompletePopup);
    TapAndWait("ContinueButton");
    EXPECT_FALSE(IsShown("SkipButton"));
    Restart();
    EXPECT_EQ(LevelService::CurrentLevel(), 1);
    EXPECT_EQ(Balance(), kReward);
}

TEST_F(LevelEndPopupsTest, HammeringGoesOnByOneLevelAndNotBeforeTheButtonIsIn) {
    const struct {
        std::string Popup;
        // Seconds after the popup opens by which Continue takes input.
        float Ready;
        // Completed levels gained by leaving the popup. The fail popup plays the same level again,
        // hence its 0.
        int Advance;
    } cases[] = {{kCompletePopup, 1.6f, 1},
                 {"LevelCompletePopup", 1.5f, 1},
                 {"AllLevelsCompletePopup", 2.1f, 1},
                 {kFailPopup, 2, 0}};
    Play();
    for (const auto& [popup, ready, advance] : cases) {
        SCOPED_TRACE(popup);
        // Progress runs on from case to case, so each case compares with the counts it began with.
        const int level = LevelService::CompletedLevels(), starts = Game().totalLevels().Value;
        const ecs::EntityRef<GameEntity> entity = CreateGamePopup(Game(), popup, true);
        Advance(ready - 0.3f);
        const Vector2 button = FindShown(popup)->Find("ContinueButton")->Position();
        int rounds = 0;
        // The counter lets three rounds through and stops at the fourth question. They begin 0.3 s
        // before the button is ready, and the popup must still exist after them.
        Hammer(button, [&] { return ++rounds > 3; });
        ASSERT_TRUE(entity);
        // This hammering runs on into the moment at which the button begins to work. However many
        // clicks and key presses land, they may start just one level, which for the fail popup is
        // the same one again.
        Hammer(button, [&] { return !IsShown(popup); });
        EXPECT_EQ(LevelService::CompletedLevels(), level + advance);
        EXPECT_EQ(Game().totalLevels().Value, starts + 1);
        // Clears the screen so that the next case's popup opens alone.
        ModalService::Instance().CloseAllScreens();
        Advance(1.2f);
    }
    EXPECT_THAT(Payments(), testing::IsEmpty()) << "none of them followed a win";
}

TEST_F(LevelEndPopupsTest, TheNextLevelWaitsForTheInterstitialUnlessARatingIsDue) {
    ShowAnInterstitialAfterEveryLevel();
    PatchConfig("Belvex LevelConfig", "RatePopupLevelStart", 2);
    Play();
    Win();
    // The position is kept because the second click has to hit the same spot after the first has
    // been taken.
    const Vector2 button = FindShown("ContinueButton")->Position();
    Click(button);
    Click(button);
    // The ad is still open, and the level must not move on until it is closed.
    EXPECT_EQ(LevelService::CompletedLevels(), 0);
    CloseInterstitial(*this);
    Advance(1.2f);
    EXPECT_EQ(LevelService::CompletedLevels(), 1);

    Win();
    TapAndWait("ContinueButton");
    EXPECT_TRUE(IsShown("AppRatingPopup"));
    // Still 1, from the first win: after the second level the rating popup comes in place of an
    // ad.
    EXPECT_EQ(App().totalInterstitials().Value, 1);
    EXPECT_EQ(LevelService::CompletedLevels(), 2);
    EXPECT_EQ(Balance(), 2 * kReward);
}

TEST_F(LevelEndPopupsTest, ALateRingReplacesTheLossWithAWinThatPays) {
    ShowAnInterstitialAfterEveryLevel();
    Play();
    Settle(0);
    AwaitPopup(kFailPopup);
    Tap("ContinueButton");
    // The ring has to lose its fail mark as well as gain the solved one. One solved ring among
    // failed ones is enough for a win.
    Rings()[0].isBelvexFail(false);
    Rings()[0].isBelvexSolved(true);
    // The win is decided while the ad that followed the tap on the fail popup is still open, so
    // two ways of going on meet here.
    ASSERT_TRUE(AdvanceUntil([] { return Game().isLevelComplete(); }));
    CloseInterstitial(*this);

    AwaitPopup(kCompletePopup);
    EXPECT_FALSE(IsShown(kFailPopup));
    EXPECT_EQ(TextOf("RewardAmount"), "+15");
}

TEST_F(LevelEndPopupsTest, ALevelThatStartsClosesThePopupAndPaysItsWin) {
    Play();
    Win();
    // Continue is never tapped, so the start of another level has to pay the win itself.
    StartLevel(2);
    EXPECT_FALSE(IsShown(kCompletePopup));
    EXPECT_EQ(Balance(), kReward);
}

// Here the link's level replaces the won one before the level flow has taken up the win, which so never counts.
TEST_F(LevelEndPopupsTest, AWinThatALinkOvertakesInItsFrameIsNeitherOwedNorPaid) {
    // The comma runs the ending first and reads the coins afterwards. A quit is judged by the
    // save, a kill by the relaunched game, where a debt settled during the launch would show up as
    // well.
    const struct {
        const char* How;
        std::function<int()> End;
    } ends[] = {
        {"quit", [&] { return Quit(), Saves().GetInt("Game.Currency", 0); }},
        {"kill", [&] { return CrashAndRestart(), Balance(); }},
    };
    for (const auto& [how, end] : ends) {
        SCOPED_TRACE(how);
        Play();
        LinkInbox(App()).OnDynamicLink("belvex://open?level=4");
        Settle();
        Step();
        EXPECT_EQ(LevelService::CompletedLevels(), 4);
        EXPECT_FALSE(Saves().HasKey("Game.Currency.UnpaidWin"));
        EXPECT_EQ(end(), 0);
        EXPECT_THAT(TrackedEvents(Log(), "TrackLevelComplete"), testing::IsEmpty());
        Crash();
    }
}

TEST_F(LevelEndPopupsTest, TheTitleIsAnyEntryOfItsList) {
    // The blanks and the empty third entry must not end up as titles.
    WriteAsset("text/base.txt", "LevelComplete.Title = One, Two,,Three");
    Start();
    std::set<std::string> titles;
    // Each popup gives one draw. If the three titles are equally likely, 40 draws miss one of them
    // about 3 times in 10 million.
    for (int i = 0; i < 40; ++i) {
        GameEntity& popup = CreateGamePopup(Game(), "LevelCompletePopup", true);
        Step();
        titles.insert(NodeOf(popup).Find("Title")->Get<UiLabel>()->Text());
        popup.isDestroyed(true);
        Advance(0.1f);
    }
    // A std::set is sorted, hence the alphabetical order and not that of the list.
    EXPECT_THAT(titles, testing::ElementsAre("One", "Three", "Two"));
}

TEST_F(LevelEndPopupsTest, EveryPopupFits) {
    Play();
    Settle(0);
    AwaitPopup(kFailPopup);
    ExpectToFit(kFailPopup, "Fail");
    StartLevel(3);
    // Eight solved rings win level 3 without being all of them, which gives the view with two
    // stars.
    Win(8);
    ExpectToFit(kCompletePopup, "TwoStars");
    StartLevel(2);
    Win();
    ExpectToFit(kCompletePopup, "ThreeStars");
    for (const char* popup : {"LevelCompletePopup", "AllLevelsCompletePopup"}) {
        StartLevel(0);
        // The std::string makes this compare the text and not two addresses. The amount is set
        // before the popup is created, and just for the second one, so the first is checked
        // without a reward.
        if (popup != std::string("LevelCompletePopup")) Game().ReplaceLevelEndCurrency(kReward);
        CreateGamePopup(Game(), popup);
        AwaitPopup(popup);
        ExpectToFit(popup, popup);
    }
}

// A popup picks its title and words its bonus once, as it opens.
TEST_F(LevelEndPopupsTest, EveryTitleAndTheBonusFitInEveryLanguage) {
    const auto checkTitles = [&](const std::string& popup, const std::string& key) {
        Photograph(*this, popup);
        std::istringstream titles(App().localization().value->Item(key));
        // std::ws skips the blank after each comma, as a title with a leading blank would be
        // measured too wide.
        for (std::string title; std::getline(titles >> std::ws, title, ',');) {
            // Putting each title into the open popup covers the whole list, where reopening it
            // would bring up titles by chance.
            FindShown(popup + "/Title")->Get<UiLabel>()->SetText(title);
            Step();
            EXPECT_THAT(FindUiFaults(*FindShown(popup)), testing::IsEmpty());
        }
    };
    PatchConfig("Belvex CurrencyConfig", "CurrencyMultiplierLevelStart", 1);
    Play();
    for (const char* language : kLanguagesToFit) {
        // The language changes ahead of the level start so that both popups open in it.
        App().ReplaceLanguage(language);
        StartLevel(1);
        Settle(0);
        AwaitPopup(kFailPopup);
        checkTitles(kFailPopup, "LevelFail.Title");
        StartLevel(1);
        Win();
        checkTitles(kCompletePopup, "LevelComplete.Title");
    }
}

}  // namespace
}  // namespace halvane::test
