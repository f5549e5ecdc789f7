/*
 * React answers the added InitializeServices: it takes a snapshot of the consents and hands the
 * library a callback that queues OnStarted on the main thread. The startup step held in Initialize
 * stays held until OnStarted releases it, and that hold also tells whether an answer is still
 * expected.
 */
#include "services/social/init_facebook_system.h"

#include "sdk/social/social_sdk.h"
#include "services/ads/ad_service.h"
#include "services/privacy/consents.h"
#include "services/privacy/privacy_service.h"
#include "util/logging/logger.h"
#include "util/main_thread_dispatcher.h"

namespace halvane {
namespace {

constexpr Logger kLogger("InitFacebookSystem");
constexpr const char* kLimitedDataUse = "LDU";

}  // namespace

// _startup is built from _app, so _app has to stay declared before it in the class: members are
// initialised in declaration order.
InitFacebookSystem::InitFacebookSystem(Contexts& contexts)
    : ReactiveSystem(contexts.app, AppMatcher::InitializeServices().Added()),
      _app(contexts.app),
      _startup(_app, StartupBarrier::Services) {}

void InitFacebookSystem::React(const ecs::EntityList<AppEntity>&) {
    kLogger.Info("Initialize Facebook");
    // The consents are copied into the callback now, so a change made while the library starts
    // does not reach OnStarted.
    const auto onStarted = Bind([this, consents = CurrentConsents()] { OnStarted(consents); });
    sdk::ISocialSdk::Instance().Initialize(
        [dispatcher = _app.mainThreadDispatcher().Value, onStarted] { dispatcher->Queue(onStarted); });
}

InitFacebookSystem::Consents InitFacebookSystem::CurrentConsents() const {
    // Only Restricted and Denied count as a refusal; NotRequired and NotDetermined are treated
    // like Authorized.
    const auto status = PrivacyService::Instance().GetTrackingAuthorizationStatus();
    return {
        .Advertising = HasAdvertisingConsent(_app),
        .Analytics = HasAnalyticsConsent(_app),
        .TrackingAuthorization =
            status != TrackingAuthorizationStatus::Restricted && status != TrackingAuthorizationStatus::Denied,
    };
}

void InitFacebookSystem::OnStarted(Consents consents) {
    if (!_startup.IsHeld()) return;  // a second answer must not start the ad provider again
    _startup.Release();

    sdk::ISocialSdk& social = sdk::ISocialSdk::Instance();
    social.SetAdvertiserIdCollectionEnabled(consents.Analytics);
    social.SetAutoLogAppEventsEnabled(consents.Analytics);
    social.SetAdvertiserTrackingEnabled(consents.TrackingAuthorization);
    // The list stays empty with advertising consent and holds the single entry "LDU" without it.
    // Both calls below get the same list.
    sdk::ISocialSdk::Options options;
    if (!consents.Advertising) options.emplace_back(kLimitedDataUse);
    social.SetDataProcessingOptions(options);
    social.SetAdNetworkDataProcessingOptions(options);

    // Comes last, so that the settings above are in place before the ad service goes on.
    AdService::Instance().SetConsent();
}

}  // namespace halvane
