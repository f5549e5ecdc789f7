// The ad service's start, its banner, and what it hears of the app. The ads themselves are in ad_service_shows.cpp.
#include "services/ads/ad_service.h"

#include "app/config/app_config.h"
#include "engine/platform/device.h"
#include "services/privacy/consents.h"
#include "services/tracking/tracking_service.h"
#include "ui/theme/theme_config.h"
#include "util/time/time_service.h"

namespace halvane {

// Prepares the start-up step, passes on the advertising id and subscribes to the app and theme
// events. The provider itself starts later, in SetConsent.
AdService::AdService(Contexts& contexts, std::unique_ptr<IAdProvider> adProvider)
    : _contexts(contexts),
      _app(contexts.app),
      _adProvider(std::move(adProvider)),
      _advertisingId(engine::Device::Instance().AdvertisingIdentifier()),
      _startup(_app, StartupBarrier::Services) {
    // The hold comes before the callback that releases it is installed, and both come before
    // SetConsent can start the provider.
    _startup.Hold();
    _adProvider->OnInitialized = [this] { _startup.Release(); };
    TrackingService::Instance().SetAdvertisingId(_advertisingId);

    AppEntity& listener = _appListener.Create(_app);
    listener.AddAnyAppInitializedListener(*this);
    listener.AddAnyAppPausedListener(*this);
    listener.AddAnyAppPausedRemovedListener(*this);
    listener.AddAnyAdsDisabledListener(*this);
    listener.AddAnyAdsDisabledRemovedListener(*this);
    listener.AddAnyGameReadyListener(*this);
    _configListener.Create(contexts.config).AddAnyThemeConfigListener(*this);
}

void AdService::SetConsent() {
    _adProvider->SetConsent(HasAdvertisingConsent(_app));
}

void AdService::AssertConsentAlert(const Callback& onComplete) const {
    // Goes on within the call, as there is no alert to wait for.
    if (onComplete) onComplete();
}

void AdService::Block(const void* blocker) {
    // Blockers form a set, so blocking twice with the same address takes only one Unblock to undo.
    _adBlockers.insert(blocker);
    _app.areAdsBlocked(true);
}

void AdService::Unblock(const void* blocker) {
    _adBlockers.erase(blocker);
    // With blockers A and B, removing A keeps the ads blocked, and removing B then frees them. An
    // unknown address removes nothing.
    if (_adBlockers.empty()) _app.areAdsBlocked(false);
}

void AdService::ShowBanner() {
    // A banner needs an active game as well as enabled ads; the log line stands for both cases.
    if (_app.areAdsDisabled() || !_app.isActiveGame()) {
        return kLogger.Debug("ShowBanner - Ignore because ads are disabled");
    }
    kLogger.Debug("ShowBanner");
    _adProvider->ShowBanner();
    // The colour has to follow the banner, because a provider ignores it while no banner is shown.
    SetBannerBackgroundColor(_contexts.config.theme().BannerBackgroundColor);
}

void AdService::DestroyBanner() {
    kLogger.Debug("DestroyBanner");
    _adProvider->DestroyBanner();
}

void AdService::OnAnyAppInitialized(AppEntity&) {
    kLogger.Debug("OnAnyAppInitialized");
    const IAppConfig& config = _contexts.config.app();
    // The pacing of the first session counts from a moment in the future, which gives it its longer ad-free time.
    const auto extra = std::chrono::seconds(config.FirstAdFreeSeconds) - std::chrono::seconds(config.AdFreeSeconds);
    const DateTime now = TimeService::Instance().UtcNow();
    // With FirstAdFreeSeconds at 120 and AdFreeSeconds at 30, the start lies 90 seconds ahead. The
    // elapsed time then begins at -90 and reaches 30 after 120 seconds. If the first value is not
    // the larger one, pacing starts now. Enough skipped interstitials can still make one due
    // sooner.
    RestartPacing(_app.isFirstSession() && extra.count() > 0 ? now + extra : now);
    _adProvider->PreloadAds();
}

void AdService::OnAnyAppPaused(AppEntity&) {
    kLogger.Debug("OnAnyAppPaused");
    _adProvider->OnApplicationPause(true);
}

void AdService::OnAnyAppPausedRemoved(AppEntity&) {
    kLogger.Debug("OnAnyAppPausedRemoved");
    _adProvider->OnApplicationPause(false);
}

void AdService::OnAnyAdsDisabled(AppEntity&) {
    kLogger.Debug("OnAnyAdsDisabled");
    DestroyBanner();
}

void AdService::OnAnyAdsDisabledRemoved(AppEntity&) {
    kLogger.Debug("OnAnyAdsDisabledRemoved");
    // ShowBanner checks for an active game itself, so enabling ads elsewhere shows nothing.
    ShowBanner();
}

void AdService::OnAnyGameReady(AppEntity&) {
    // Covers the usual start of a banner; ShowBanner turns the request down when ads are disabled.
    ShowBanner();
}

void AdService::OnAnyThemeConfig(ConfigEntity&, const std::shared_ptr<const IThemeConfig>& value) {
    // Recolours a banner that is already up when the theme changes. One shown later takes its
    // colour from the theme in ShowBanner.
    SetBannerBackgroundColor(value->BannerBackgroundColor);
}

}  // namespace halvane
