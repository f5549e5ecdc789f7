// The providers, and the ad service in front of one that misbehaves.
#include <thread>

#include <gmock/gmock.h>

#include "engine/canvas/text.h"
#include "sdk/ads/ad_mediation.h"
#include "services/ads/ad_service.h"
#include "services/ads/debug_ad_provider.h"
#include "support/ad_steps.h"
#include "support/app_test.h"
#include "support/tracked_events.h"

namespace halvane::test {
namespace {

using testing::ElementsAre;
using testing::FloatNear;
using testing::Pointwise;

using AdProviderTest = FrameworkTest;

TEST_F(AdProviderTest, FailedLoadsBackOffToThirtySecondsForGoodAndASuccessStartsAgain) {
    // Steps of a tenth of a second keep the long waits cheap and are still finer than the
    // tolerance of 0.5.
    SetFrameRate(10);
    Start();
    const auto failures = [this] { return TrackedEvents(Log(), "TrackInterstitialFail").size(); };
    // Measures the seconds between failed loads. The fill is turned off while the ad is on screen,
    // so that the ad itself can be shown but the loads after it fail.
    const auto waitsAfterAnAd = [&](int count) {
        AdService::Instance().ForceShowInterstitial("cheat", {});
        Advance(1);
        SetAdFill(false);
        CloseInterstitial(*this);
        std::vector<float> waits(std::size_t(count), 0);
        for (float& wait : waits) {
            Log().Clear();
            // Clearing the log makes failures() start from zero for each wait. The bound of 99
            // seconds ends the loop if no retry comes, and the comparison then fails instead of
            // the test hanging.
            for (; failures() == 0 && wait < 99; wait += FrameTime()) Step();
        }
        // 31 seconds are longer than the longest wait of 30, so a retry falls into them and
        // succeeds. That success is what the second call relies on.
        SetAdFill(true);
        Advance(31);
        return waits;
    };

    // The wait doubles from 4 to 16, and the next would be 32 but is held at 30. The run is long
    // on purpose: doubling without a limit would reach 2^31 at the thirtieth wait and leave the
    // range of an int.
    std::vector<float> expected{4, 8, 16};
    expected.resize(36, 30);
    EXPECT_THAT(waitsAfterAnAd(36), Pointwise(FloatNear(0.5f), expected));
    EXPECT_THAT(waitsAfterAnAd(1), ElementsAre(FloatNear(4, 0.5f)));
}

TEST_F(AdProviderTest, AFormatWithoutAnAdUnitHasNoFill) {
    PatchConfig("Service Config", "AndroidRewardedAdUnitId", "");
    Start();
    // Gives the loads time to finish, so that a missing video means no fill and not a load still
    // under way.
    Advance(1);
    EXPECT_FALSE(App().isRewardedVideoAvailable());
    EXPECT_TRUE(AdService::Instance().ShouldShowInterstitial());

    sdk::IAdMediation::Instance().ShowMediationDebugger();
    Step();
    EXPECT_THAT(FindShown("MessageBox/Message")->Get<engine::Text>()->GetText(),
                testing::HasSubstr("Interstitial: placeholder-interstitial\nRewarded: none loaded"));
}

TEST_F(AdProviderTest, OnlyAdsThatWereSeenAddToTheLifetimeValue) {
    Start();
    AdService& ads = AdService::Instance();
    // The video closed early is tracked as shown but adds no value and no completion. The second
    // video brings the lifetime value to 0.01 and the interstitial to 0.02, so the tracked number
    // is the running total and not the value of one ad.
    ads.ShowRewardedVideo("level_skip", {});
    CloseVideoEarly(*this);
    ads.ShowRewardedVideo("level_hint", {});
    Advance(1);
    Tap("AdContent");
    WatchVideo(*this);
    ads.ForceShowInterstitial("cheat", {});
    CloseInterstitial(*this);

    EXPECT_THAT(TrackedEvents(Log(), "TrackLtv"), ElementsAre("TrackLtv: 0.01", "TrackLtv: 0.02"));
    EXPECT_THAT(
        TrackedEvents(Log(), "TrackRewardedVideo"),
        ElementsAre("TrackRewardedVideoShow - trigger: level_skip", "TrackRewardedVideoShow - trigger: level_hint",
                    "TrackRewardedVideoClick", "TrackRewardedVideoComplete"));
}

TEST_F(AdProviderTest, TheBannerSitsWhereItIsConfigured) {
    UseGames({TestGame("Toy")});
    PatchConfig("Service Config", "AndroidBannerAdUnitId", "banner");
    // y grows upwards, so 950 is near the top edge and 10 near the bottom. The restart makes the
    // patched position count, and the cleared log leaves only the click of this round.
    for (const auto& [position, y] : {std::pair{"Top", 950.0f}, std::pair{"Bottom", 10.0f}}) {
        PatchConfig("Service Config", "BannerPosition", position);
        Restart();
        Step(2);
        Log().Clear();
        Click({270, y});
        EXPECT_THAT(TrackedEvents(Log(), "TrackBanner"), ElementsAre("TrackBannerClick")) << position;
    }
}

TEST_F(AdProviderTest, TheDebugProviderRewardsAfterASecondAndReloadsAfterThree) {
    Start();
    // A second service beside the app's own, on the same contexts, so App() shows the availability
    // that this one reports.
    AdService ads(AllContexts(), std::make_unique<DebugAdProvider>(AllContexts()));
    ads.SetConsent();
    int calls = 0;
    // Adding the bool counts a call only if it brings a reward.
    ads.ShowRewardedVideo("cheat", [&](bool rewarded) { calls += rewarded; });
    Advance(2);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(App().isRewardedVideoAvailable());
    // The two seconds for this ad also let the video reload: two seconds after the request it has
    // paid but is not back, and after four it is available again.
    ads.ForceShowInterstitial("cheat", [&] { ++calls; });
    Advance(2);
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(App().isRewardedVideoAvailable());
}

// Hands the callbacks of a video to the test.
struct UnrulyProvider final : IAdProvider {
    struct Callbacks {
        std::function<void(bool)> Result;
        std::function<void()> Failure;
    };

    // Holds a reference, so the callbacks belong to the test and outlive the provider. The test
    // declares them before the service for that reason.
    explicit UnrulyProvider(Callbacks& callbacks) : Last(callbacks) {}

    void SetConsent(bool) override {}
    void PreloadAds() override {}
    void ShowBanner() override {}
    void SetBannerBackgroundColor(Color) override {}
    void DestroyBanner() override {}
    bool IsInterstitialReady() const override { return false; }
    void ShowInterstitial(const std::string&, std::function<void(bool)>) override {}
    // Reports a video as ready at any time, so that each request gets through to
    // ShowRewardedVideo.
    bool IsRewardedVideoReady() const override { return true; }
    // Keeps the callbacks and returns without an outcome, which leaves the request open until the
    // test calls one. A new request overwrites those of the one before.
    void ShowRewardedVideo(const std::string&, std::function<void(bool)> result,
                           std::function<void()> failure) override {
        Last = {result, failure};
    }
    void OnApplicationPause(bool) override {}

    Callbacks& Last;
};

TEST_F(AdProviderTest, AnOutcomeCountsOnceWhateverTheThreadAndHoweverOftenOrLateItComes) {
    Start();
    UnrulyProvider::Callbacks provider;
    auto ads = std::make_unique<AdService>(AllContexts(), std::make_unique<UnrulyProvider>(provider));
    std::vector<std::thread::id> rewards;
    const auto ask = [&] {
        // The failure callback must not run at all: the only failure reported below comes after a
        // result and has to be ignored.
        ads->ShowRewardedVideo(
            "cheat", [&](bool) { rewards.push_back(std::this_thread::get_id()); }, [] { ADD_FAILURE(); });
        Advance(1);
    };

    ask();
    // A copy, because the second request replaces what provider holds and the echo of the first is
    // needed later.
    const UnrulyProvider::Callbacks first = provider;
    // Joining at once means that all three calls are over before the next line, so the check of
    // rewards does not race with them. It is still empty because outcomes from another thread wait
    // for a frame of the main one.
    std::jthread([&] {
        first.Result(true);
        first.Result(true);
        first.Failure();
    }).join();
    EXPECT_TRUE(rewards.empty());
    Step(2);
    EXPECT_FALSE(App().isShowingAd());

    ask();
    first.Result(true);
    EXPECT_TRUE(App().isAsyncLoading()) << "The first video's echo does not end the second";
    // The result of the second video arrives after its service is gone and must neither reach it
    // nor pay. That leaves one reward, handed over on the test's thread, and a total of one.
    ads.reset();
    provider.Result(true);
    EXPECT_THAT(rewards, ElementsAre(std::this_thread::get_id()));
    EXPECT_EQ(App().totalRewardedVideos().Value, 1);
}

}  // namespace
}  // namespace halvane::test
