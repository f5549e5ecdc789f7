/*
 * Answers the ad calls without an ad network: it logs them, sends tracking events with fixed
 * values, and reports success through delayed callbacks. Whether a rewarded video is on offer is
 * kept as a flag in the App context, set on construction, cleared when a show starts and set again
 * by a timer.
 */
#include "services/ads/debug_ad_provider.h"

#include "contexts/contexts.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween.h"
#include "services/privacy/locale_service.h"
#include "services/tracking/tracking_service.h"
#include "ui/widgets/images.h"
#include "util/logging/logger.h"
#include "util/strings.h"

namespace halvane {
namespace {

constexpr Logger kDebugAdLogger("DebugAdProvider");
// In seconds, both counted from the start of a show: a rewarded video started at 0 pays out at 1
// and is on offer again at 3.
constexpr float kAdDuration = 1;
constexpr float kReloadDuration = 3;
constexpr double kRevenue = 0.1;

}  // namespace

DebugAdProvider::DebugAdProvider(Contexts& contexts) : _app(contexts.app) {
    _app.isRewardedVideoAvailable(true);
}

void DebugAdProvider::SetConsent(bool consent) {
    kDebugAdLogger.Info("DebugAdProvider has consent: {}", BoolText(consent));
    // There is nothing to wait for, so the listener is called before SetConsent returns and has to
    // be attached before that call. The consent value is only logged.
    if (OnInitialized) OnInitialized();
}

void DebugAdProvider::PreloadAds() {
    kDebugAdLogger.Info("PreloadAds");
}

void DebugAdProvider::ShowBanner() {
    kDebugAdLogger.Debug("ShowBanner");
}

void DebugAdProvider::SetBannerBackgroundColor(Color color) {
    kDebugAdLogger.Debug("SetBannerBackgroundColor RGBA({:.3f}, {:.3f}, {:.3f}, {:.3f})", color.r, color.g, color.b,
                         color.a);
    // The colour goes to the banner widgets that exist under the scene's roots at this moment. It
    // isn't kept, so a widget created later doesn't get it from this call.
    for (engine::Node* const root : engine::Scene::Instance().Roots()) {
        for (UiBanner* const banner : root->GetAllInChildren<UiBanner>()) banner->SetBannerBackgroundColor(color);
    }
}

void DebugAdProvider::DestroyBanner() {
    kDebugAdLogger.Debug("DestroyBanner");
}

void DebugAdProvider::ShowInterstitial(const std::string& trigger, std::function<void(bool)> onComplete) {
    kDebugAdLogger.Debug("ShowInterstitial {}", trigger);
    // The fixed revenue goes into this event only; the lifetime value in the App context isn't
    // changed here.
    TrackingService::Instance().TrackInterstitialShow(trigger, "debug", kRevenue,
                                                      LocaleService::Instance().CountryCode(), "debug", "test");
    // Unscaled time lets the callback arrive even when the game's time scale is zero. onComplete
    // is called without a test, so it must not be empty.
    engine::DelayedCall(*this, kAdDuration, [onComplete] { onComplete(true); }).SetUnscaled();
}

// The failure callback has no name because nothing here ever calls it.
void DebugAdProvider::ShowRewardedVideo(const std::string& trigger, std::function<void(bool)> onRewardedVideo,
                                        std::function<void()>) {
    kDebugAdLogger.Debug("ShowRewardedVideo {}", trigger);
    TrackingService::Instance().TrackRewardedVideoShow(trigger, "debug");
    _app.isRewardedVideoAvailable(false);
    engine::DelayedCall(*this, kAdDuration, [onRewardedVideo] { onRewardedVideo(true); }).SetUnscaled();
    // Both timers start now and aren't chained, so the flag returns two seconds after the reward
    // callback.
    engine::DelayedCall(*this, kReloadDuration, [this] { _app.isRewardedVideoAvailable(true); }).SetUnscaled();
}

void DebugAdProvider::OnApplicationPause(bool pauseStatus) {
    kDebugAdLogger.Debug("OnApplicationPause: {}", BoolText(pauseStatus));
}

}  // namespace halvane
