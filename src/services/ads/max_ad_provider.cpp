// The provider's start, its loading and its banner. The shows are in max_ad_provider_shows.cpp.
#include "services/ads/max_ad_provider.h"

#include "contexts/contexts.h"
#include "services/ads/max_config.h"
#include "services/tracking/tracking_service.h"
#include "util/random/random_service.h"
#include "util/strings.h"

namespace halvane {
namespace {

constexpr int kFunnelLength = 16;
constexpr std::array kBackOffSeconds{4.0f, 8.0f, 16.0f, 30.0f};  // the last holds from then on

}  // namespace

// The ad unit ids are copied out of the service config here. The config therefore has to be filled
// before the provider is built, and a later change to the ids isn't picked up.
MaxAdProvider::MaxAdProvider(Contexts& contexts, std::unique_ptr<sdk::IAdMediation> mediation)
    : _contexts(contexts),
      _sdk(std::move(mediation)),
      _bannerAdUnitId(BannerAdUnitId(contexts.config.service())),
      _interstitial{sdk::AdFormat::Interstitial, InterstitialAdUnitId(contexts.config.service())},
      _rewarded{sdk::AdFormat::Rewarded, RewardedAdUnitId(contexts.config.service())} {}

void MaxAdProvider::SetConsent(bool consent) {
    kLogger.Info("MaxAdProvider has consent: {}", BoolText(consent));
    _sdk->SetSdkKey(_contexts.config.service().MaxSdkKey);
    // The answer may come after SetConsent has returned, so consent is captured by value.
    _sdk->Initialize([this, consent] { OnSdkInitialized(consent); });
}

void MaxAdProvider::OnSdkInitialized(bool consent) {
    kLogger.Debug("Initialize");
    _sdk->SetAgeRestrictedUser(false);
    _sdk->SetHasUserConsent(consent);
    // Do-not-sell is the reverse of consent and is passed on only for users under CCPA: consent
    // false gives do-not-sell true.
    if (_contexts.app.isUserAffectedByCcpa()) _sdk->SetDoNotSell(!consent);

    // Disabled ads switch off interstitials and banner clicks only; rewarded videos are set up
    // below in either case.
    if (_contexts.app.areAdsDisabled()) {
        kLogger.Debug("Initialize interstitials and banners - Ignore because ads are disabled");
    } else {
        kLogger.Debug("Initialize interstitials");
        InitializeInterstitialAds();
        kLogger.Debug("Initialize banners");
        _sdk->SubscribeToBannerClicks([this] {
            TrackingService::Instance().TrackBannerClick(_interstitial.Trigger,
                                                         RandomService::Game().String(kFunnelLength));
        });
    }
    kLogger.Debug("Initialize rewarded video");
    InitializeRewardedAds();
    // Comes last so that the event handlers are in place when the listener starts loading. A load
    // that finished before the subscription would leave the rewarded video marked as unavailable.
    if (OnInitialized) OnInitialized();
}

void MaxAdProvider::PreloadAds() {
    if (!_contexts.app.areAdsDisabled()) Load(_interstitial);
    Load(_rewarded);
}

void MaxAdProvider::Load(Cycle& cycle) {
    // Drops a retry that is still waiting; otherwise it would start a second load on top of this
    // one.
    cycle.Retry.Kill();
    // A new funnel for each load, so the failure, show, click and completion of one ad share an
    // id. Whatever reports on the old ad has to do so before this line.
    cycle.Funnel = RandomService::App().String(kFunnelLength);
    if (cycle.Format == sdk::AdFormat::Interstitial) {
        kLogger.Debug("LoadInterstitial");
    } else {
        kLogger.Debug("LoadRewardedAd");
        // Stays false until the Loaded event sets it again, so a video that is loading isn't
        // offered.
        _contexts.app.isRewardedVideoAvailable(false);
    }
    _sdk->Load(cycle.Format, cycle.AdUnitId);
}

// Waits before loading again, longer after each failure in a row: 4, 8, 16, 30 and then 30 seconds
// each time. Retries runs 0, 1, 2, 3 and stays at 3, which keeps the index inside the array. A
// successful load sets it back to 0.
void MaxAdProvider::LoadAfterBackOff(Cycle& cycle) {
    const float delay = kBackOffSeconds[std::size_t(cycle.Retries)];
    cycle.Retries = std::min(cycle.Retries + 1, int(kBackOffSeconds.size()) - 1);
    cycle.Retry.Kill();
    // The captured reference to cycle stays valid as long as this object does, because both
    // callers pass one of its members.
    cycle.Retry = engine::DelayedCall(*this, delay, [this, &cycle] { Load(cycle); }).SetUnscaled();
}

void MaxAdProvider::ShowBanner() {
    _bannerShown = true;
    const bool atTop = _contexts.config.service().BannerPosition == BannerPosition::Top;
    kLogger.Debug("ShowBanner {}", atTop ? "TopCenter" : "BottomCenter");
    _sdk->CreateBanner(_bannerAdUnitId, atTop ? sdk::BannerPlacement::TopCenter : sdk::BannerPlacement::BottomCenter);
    _sdk->ShowBanner(_bannerAdUnitId);
}

void MaxAdProvider::SetBannerBackgroundColor(Color color) {
    // Without a banner the colour is dropped and not remembered, so it has to be set after
    // ShowBanner, and again after each DestroyBanner.
    if (_bannerShown) _sdk->SetBannerBackgroundColor(_bannerAdUnitId, color);
}

void MaxAdProvider::DestroyBanner() {
    kLogger.Debug("DestroyBanner");
    _bannerShown = false;
    _sdk->HideBanner(_bannerAdUnitId);
    _sdk->DestroyBanner(_bannerAdUnitId);
}

}  // namespace halvane
