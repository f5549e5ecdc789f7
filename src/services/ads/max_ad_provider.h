// The ad provider over a mediation library: keeps one interstitial and one rewarded video loaded, and reports them.
#pragma once

#include <memory>
#include <optional>

#include "contexts/fwd.h"
#include "engine/tween/tween.h"
#include "sdk/ads/ad_mediation.h"
#include "services/ads/ad_provider.h"
#include "util/logging/logger.h"

namespace halvane {

class MaxAdProvider final : public IAdProvider, public Trackable {
public:
    MaxAdProvider(Contexts& contexts, std::unique_ptr<sdk::IAdMediation> mediation);

    void SetConsent(bool consent) override;
    void SetUserId(const std::string& id) override { _sdk->SetUserId(id); }
    void PreloadAds() override;
    void ShowBanner() override;
    void SetBannerBackgroundColor(Color color) override;
    void DestroyBanner() override;
    bool IsInterstitialReady() const override { return IsReady(_interstitial); }
    void ShowInterstitial(const std::string& trigger, std::function<void(bool)> onComplete) override;
    bool IsRewardedVideoReady() const override { return IsReady(_rewarded); }
    void ShowRewardedVideo(const std::string& trigger, std::function<void(bool)> onRewardedVideo,
                           std::function<void()> onRewardedVideoFailed) override;
    void OnApplicationPause(bool) override {}

private:
    static constexpr Logger kLogger{"MaxAdProvider"};

    // One format's round of load, show and load again.
    struct Cycle {
        sdk::AdFormat Format;
        std::string AdUnitId;
        std::string Trigger{};  // of the last show
        std::string Funnel{};   // ties together the events of one ad
        int Retries = 0;        // failures in a row, as far as they lengthen the wait
        engine::Tween Retry{};
    };

    struct RewardedShow {
        std::function<void(bool)> OnRewardedVideo;
        std::function<void()> OnFailed;
        bool ReceivedReward = false;
    };

    void OnSdkInitialized(bool consent);
    bool IsReady(const Cycle& cycle) const { return _sdk->IsReady(cycle.Format, cycle.AdUnitId); }
    void Load(Cycle& cycle);
    void LoadAfterBackOff(Cycle& cycle);
    // Adds the revenue of the ad just shown to the lifetime value.
    sdk::AdInfo CollectRevenue(const Cycle& cycle);

    void InitializeInterstitialAds();
    void OnInterstitialDisplayed();
    void OnInterstitialHidden();
    void OnInterstitialFailed(std::string_view event, int errorCode);

    void InitializeRewardedAds();
    void OnRewardedAdHidden();
    void OnRewardedAdFailed(std::string_view event, int errorCode);

    Contexts& _contexts;
    const std::unique_ptr<sdk::IAdMediation> _sdk;
    const std::string _bannerAdUnitId;
    bool _bannerShown = false;
    Cycle _interstitial;
    Cycle _rewarded;
    // Each is set only while its ad is being shown.
    std::function<void(bool)> _onInterstitialComplete;
    std::optional<RewardedShow> _rewardedShow;
};

}  // namespace halvane
