// What the ad service needs of an ad network.
#pragma once

#include <functional>
#include <string>

#include "engine/math/types.h"

namespace halvane {

// It is called on the main thread. The outcome of a show may come back on any thread.
class IAdProvider {
public:
    virtual ~IAdProvider() = default;

    // Raised once, on the main thread, when the provider is ready.
    std::function<void()> OnInitialized;

    // Starts the provider.
    virtual void SetConsent(bool consent) = 0;
    // For a network that can tell users apart.
    virtual void SetUserId(const std::string&) {}
    virtual void PreloadAds() = 0;

    virtual void ShowBanner() = 0;
    // Ignored while no banner is shown.
    virtual void SetBannerBackgroundColor(Color color) = 0;
    virtual void DestroyBanner() = 0;

    virtual bool IsInterstitialReady() const = 0;
    // Calls back once: with true when the ad was shown and closed, with false when it could not be shown.
    virtual void ShowInterstitial(const std::string& trigger, std::function<void(bool shown)> onComplete) = 0;

    virtual bool IsRewardedVideoReady() const = 0;
    // Calls one of the two once: the first when the video was shown and closed, the second when it could not be shown.
    virtual void ShowRewardedVideo(const std::string& trigger, std::function<void(bool rewarded)> onRewardedVideo,
                                   std::function<void()> onRewardedVideoFailed) = 0;

    virtual void OnApplicationPause(bool pauseStatus) = 0;
};

}  // namespace halvane
