/*
 * The constructor only registers systems; the ad service comes into being later, when the
 * initialize step runs. The values tied to stored keys live in the App context, so other code
 * reads and changes them there and not through this class. The banner reaction calls the service
 * through a plain member pointer, so the initialize step has to have run before the first change
 * of the active-game flag is handled.
 */
#include "services/ads/ads_feature.h"

#include "app/user_data/user_data_system.h"
#include "sdk/ads/local_ad_mediation.h"
#include "services/ads/ad_service.h"
#include "services/ads/max_ad_provider.h"

namespace halvane {

AdsFeature::AdsFeature(Contexts& contexts) {
    AppContext& app = contexts.app;
    // The lambda keeps a reference to contexts, which therefore has to be alive still when this
    // step runs.
    AddInitialize("InitAdsSystem", [this, &contexts] {
        auto provider = std::make_unique<MaxAdProvider>(contexts, std::make_unique<sdk::LocalAdMediation>());
        _service = std::make_unique<AdService>(contexts, std::move(provider));
    });

    AddStoredFlag(*this, "AdsDisabledUserDataSystem", "Halvane.Ads.AreAdsDisabled", app, AppMatcher::AdsDisabled(),
                  &AppContext::areAdsDisabled);
    AddStoredValue(*this, "TotalInterstitialsUserDataSystem", "Halvane.Ads.TotalInterstitials", app,
                   AppMatcher::TotalInterstitials(), &AppContext::totalInterstitials,
                   &AppContext::ReplaceTotalInterstitials);
    AddStoredValue(*this, "TotalInterstitialsFirstSessionUserDataSystem", "Halvane.Ads.TotalInterstitialsFirstSession",
                   app, AppMatcher::TotalInterstitialsFirstSession(), &AppContext::totalInterstitialsFirstSession,
                   &AppContext::ReplaceTotalInterstitialsFirstSession);
    AddStoredValue(*this, "TotalRewardedVideosUserDataSystem", "Halvane.Ads.TotalRewardedVideos", app,
                   AppMatcher::TotalRewardedVideos(), &AppContext::totalRewardedVideos,
                   &AppContext::ReplaceTotalRewardedVideos);
    AddStoredValue(*this, "TotalRewardedVideosFirstSessionUserDataSystem",
                   "Halvane.Ads.TotalRewardedVideosFirstSession", app, AppMatcher::TotalRewardedVideosFirstSession(),
                   &AppContext::totalRewardedVideosFirstSession, &AppContext::ReplaceTotalRewardedVideosFirstSession);

    AddReactive("EnableBannerSystem", app, AppMatcher::ActiveGame().AddedOrRemoved(), [this, &app] {
        // The system fires for both directions, so the present state is asked for here. If the
        // flag is set and removed before the reaction runs, the last state decides.
        if (app.isActiveGame()) {
            _service->ShowBanner();
        } else {
            _service->DestroyBanner();
        }
    });
}

// Defined here because the header only declares AdService, and unique_ptr needs the complete type
// to delete it.
AdsFeature::~AdsFeature() = default;

}  // namespace halvane
