// A provider for trying things out: it shows nothing, and every ad succeeds after a second.
#pragma once

#include "contexts/fwd.h"
#include "engine/core/ref.h"
#include "services/ads/ad_provider.h"

namespace halvane {

// It is Trackable as well because its delayed calls are started with this object as their first
// argument, and one of them writes through a member when it fires.
class DebugAdProvider final : public IAdProvider, public Trackable {
public:
    explicit DebugAdProvider(Contexts& contexts);

    void SetConsent(bool consent) override;
    void PreloadAds() override;
    void ShowBanner() override;
    void SetBannerBackgroundColor(Color color) override;
    void DestroyBanner() override;
    bool IsInterstitialReady() const override { return true; }
    void ShowInterstitial(const std::string& trigger, std::function<void(bool)> onComplete) override;
    // Doesn't follow the isRewardedVideoAvailable flag: during the three seconds after a show the
    // flag is false while this still answers true.
    bool IsRewardedVideoReady() const override { return true; }
    void ShowRewardedVideo(const std::string& trigger, std::function<void(bool)> onRewardedVideo,
                           std::function<void()> onRewardedVideoFailed) override;
    void OnApplicationPause(bool pauseStatus) override;

private:
    // A reference, so the contexts have to outlive the provider.
    AppContext& _app;
};

}  // namespace halvane
