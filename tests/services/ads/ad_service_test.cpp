// The ad service in the real app, on the local ad network.
#include "services/ads/ad_service.h"

#include <gmock/gmock.h>

#include "engine/core/clock.h"
#include "sdk/ads/local_ad_mediation.h"
#include "services/ads/ad_buttons.h"
#include "services/ads/no_ads_popup.h"
#include "support/ad_steps.h"
#include "support/app_test.h"
#include "support/ui_checks.h"
#include "ui/views/view_factories.h"

namespace halvane::test {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

class AdServiceTest : public FrameworkTest {
protected:
    static AdService& Ads() { return AdService::Instance(); }

    // The values are patched before Start so that the service paces by them from its first frame.
    // The second afterwards gives the first ads time to load.
    void StartPaced(int firstAdFreeSeconds, int adFreeSeconds, int adFreeSkips) {
        PatchConfig("App Config", "FirstAdFreeSeconds", firstAdFreeSeconds);
        PatchConfig("App Config", "AdFreeSeconds", adFreeSeconds);
        PatchConfig("App Config", "AdFreeSkips", adFreeSkips);
        Start();
        Advance(1);
    }

    // Returns whether an ad came.
    bool OfferInterstitial() {
        // Without an ad the completion runs inside the call, so a count of zero right after it
        // means that an ad is on screen. Either way it has to run exactly once. A refused offer
        // also counts as a skipped chance, which the tests of the pacing depend on.
        int completions = 0;
        Ads().ShowInterstitial("level_complete", [&] { ++completions; });
        const bool shown = completions == 0;
        if (shown) CloseInterstitial(*this);
        EXPECT_EQ(completions, 1);
        return shown;
    }

    void AskForVideo() {
        // Each request ends in one entry of _outcomes, and "closed" stands for a video that ran
        // but was not watched to its end.
        Ads().ShowRewardedVideo(
            "level_skip", [this](bool rewarded) { _outcomes.push_back(rewarded ? "rewarded" : "closed"); },
            [this] { _outcomes.push_back("failed"); });
    }

    std::vector<std::string> _outcomes;
};

TEST_F(AdServiceTest, AsShippedThereIsNoBannerAndNoInterstitialInTheFirstFiveMinutes) {
    UseGames({TestGame("Toy")});
    Start();
    Restart();  // later sessions have the shorter wait
    ASSERT_FALSE(App().isFirstSession());
    // Stops at 295 of the 300 seconds, which leaves room for the time that the start itself takes.
    // The 295 refusals also show that skipped chances alone bring no ad this early with the
    // shipped values.
    for (int second = 0; second < 295; ++second) {
        ShiftCalendar(1s);
        ASSERT_FALSE(OfferInterstitial()) << second;
    }
    EXPECT_FALSE(IsShown("PlaceholderBanner"));
    ShiftCalendar(5min);
    EXPECT_TRUE(OfferInterstitial());
}

TEST_F(AdServiceTest, OnlyTheFirstSessionHasTheLongerAdFreeTimeAndItsOwnCount) {
    // 99 skips are out of reach here, so time alone decides. One second of StartPaced and 110 more
    // stay below 120, and ten more pass it. The offer right after the ad is refused because the
    // wait begins again.
    StartPaced(120, 60, 99);
    ShiftCalendar(110s);
    EXPECT_FALSE(OfferInterstitial());
    ShiftCalendar(10s);
    EXPECT_TRUE(OfferInterstitial());
    EXPECT_FALSE(OfferInterstitial());

    Restart();
    // 61 seconds are enough for the later limit of 60 but would not be for the 120 of a first
    // session.
    ShiftCalendar(61s);
    EXPECT_TRUE(OfferInterstitial());
    EXPECT_EQ(Saves().GetInt("Halvane.Ads.TotalInterstitials"), 2);
    EXPECT_EQ(Saves().GetInt("Halvane.Ads.TotalInterstitialsFirstSession"), 1);
}

TEST_F(AdServiceTest, SkippedChancesMakeOneDueUnlessThereWasNoAdOrAVideoCameBetween) {
    // 600 seconds do not pass in this test, so only skips can make an ad due: after two refused
    // offers the third would show one.
    StartPaced(600, 600, 2);
    SetAdFill(false);
    // The third chance is due but finds no ad. It uses up the count all the same, so the next two
    // offers are refused even with fill.
    for (int chance = 0; chance < 3; ++chance) EXPECT_FALSE(OfferInterstitial());
    SetAdFill(true);
    EXPECT_FALSE(OfferInterstitial());
    EXPECT_FALSE(OfferInterstitial());

    // Two chances have been skipped and the next would be due, but the video sets the count back,
    // and two more are refused.
    AskForVideo();
    WatchVideo(*this);
    EXPECT_FALSE(OfferInterstitial());
    EXPECT_FALSE(OfferInterstitial());

    Ads().ForceShowInterstitial("cheat", {});
    CloseInterstitial(*this);
    // The two refusals before the forced ad still count, so this is the third chance and brings an
    // ad. The total of two is the forced one and this one.
    EXPECT_TRUE(OfferInterstitial()) << "A forced one leaves the pacing alone";
    EXPECT_EQ(App().totalInterstitials().Value, 2);
}

TEST_F(AdServiceTest, InterstitialsWaitForTheLastBlocker) {
    StartPaced(0, 0, 0);
    // Only the addresses matter, as the names of two blockers. Their equal values show that
    // blockers are not told apart by content.
    const int first = 0, second = 0;
    Ads().Block(&first);
    Ads().Block(&second);
    Ads().Unblock(&first);
    EXPECT_FALSE(OfferInterstitial());
    Ads().Unblock(&second);
    EXPECT_TRUE(OfferInterstitial());
}

TEST_F(AdServiceTest, AVideoRewardsOnlyWhenWatchedToItsEndEvenWhileTimeStandsStill) {
    Start();
    // Stops the time of the game, which the ads must not depend on: the video still has to reach
    // its end.
    engine::Clock::Instance().SetTimeScale(0);
    AskForVideo();
    CloseVideoEarly(*this);

    // Leaving with the Escape key after three seconds counts as closing early, like the button
    // before. Only the last video enters the totals.
    AskForVideo();
    Advance(3);
    PressKey(engine::Key::Escape);
    Advance(1);

    AskForVideo();
    WatchVideo(*this);
    EXPECT_THAT(_outcomes, ElementsAre("closed", "closed", "rewarded"));
    EXPECT_FALSE(IsShown("AsyncLoading"));
    EXPECT_EQ(Saves().GetInt("Halvane.Ads.TotalRewardedVideos"), 1);
    EXPECT_EQ(Saves().GetInt("Halvane.Ads.TotalRewardedVideosFirstSession"), 1);
}

TEST_F(AdServiceTest, AVideoThatCannotBeShownSaysSo) {
    StartPaced(0, 0, 0);
    // Two causes have to end the same way: there is no ad to load, or one is loaded but fails to
    // display. In both the player gets the popup, and the request reports its failure once.
    for (const bool hasFill : {false, true}) {
        SetAdFill(hasFill);
        sdk::LocalAdMediation::Instance().FailNextDisplay();
        AskForVideo();
        Advance(1.5f);
        EXPECT_FALSE(App().isShowingAd());
        EXPECT_THAT(FindUiFaults(*FindShown("NoAdsPopup")), testing::IsEmpty());
        Tap("OkButton");
        Advance(1);
        EXPECT_FALSE(IsShown("NoAdsPopup"));
    }
    EXPECT_THAT(_outcomes, ElementsAre("failed", "failed"));
}

TEST_F(AdServiceTest, ASecondRequestDoesNotDisturbTheRunningAdButMayFollowItAtOnce) {
    StartPaced(0, 0, 0);
    // The request made while the interstitial runs fails at once and without a popup. The one made
    // by the completion comes when the ad is just over and must already be accepted, hence
    // "failed" before "rewarded".
    Ads().ShowInterstitial("level_complete", [this] { AskForVideo(); });
    AskForVideo();
    Advance(1);
    Tap("AdCloseButton");
    WatchVideo(*this);
    EXPECT_THAT(_outcomes, ElementsAre("failed", "rewarded"));
    EXPECT_FALSE(IsShown("NoAdsPopup"));
}

TEST_F(AdServiceTest, DisabledAdsLeaveOnlyTheVideos) {
    UseGames({TestGame("Toy")});
    PatchConfig("Service Config", "AndroidBannerAdUnitId", "banner");
    // With no pacing at all, the refused offer below can only come from the disabled ads.
    StartPaced(0, 0, 0);
    EXPECT_TRUE(IsShown("PlaceholderBanner"));

    App().areAdsDisabled(true);
    Step(2);
    EXPECT_FALSE(IsShown("PlaceholderBanner"));
    EXPECT_FALSE(OfferInterstitial());

    // The restart shows that the choice is saved and that the banner stays away from the start.
    // Videos still work, and allowing ads again brings the banner back without another restart.
    Restart();
    EXPECT_FALSE(IsShown("PlaceholderBanner"));
    AskForVideo();
    WatchVideo(*this);
    App().areAdsDisabled(false);
    Step(2);
    EXPECT_TRUE(IsShown("PlaceholderBanner"));
}

TEST_F(AdServiceTest, AButtonRestsDuringItsAdAndMayBeGoneBeforeTheEnd) {
    StartPaced(0, 0, 0);
    GameEntity& popup = CreateGamePopup(Game(), "NoAdsPopup");
    Advance(1);
    UiButton& button = *FindShown("OkButton")->Get<UiButton>();
    int calls = 0;

    // The button is blocked while its ad runs, so it cannot ask for a second one.
    ShowInterstitial(button, "level_retry", [&] { ++calls; });
    EXPECT_FALSE(button.IsInteractable);
    CloseInterstitial(*this);
    // Closing early frees the button but does not run the callback, so calls stays at 1.
    ShowRewardedVideo(button, "skin_get_money", [&] { ++calls; });
    CloseVideoEarly(*this);
    EXPECT_TRUE(button.IsInteractable);
    EXPECT_EQ(calls, 1);

    ShowRewardedVideo(button, "skin_get_money", [&] { ++calls; });
    // The popup goes while the video is still running, and the button goes with it, so it must not
    // be touched from here on. The reward is still paid.
    popup.isDestroyed(true);
    WatchVideo(*this);
    EXPECT_EQ(calls, 2);
}

}  // namespace
}  // namespace halvane::test
