// The contract of a tracker, which turns the app's events into the calls of one analytics service.
#pragma once

#include <string>

#include "meta/level/level_meta_data.h"
#include "services/privacy/ltv_prediction_response.h"
#include "services/privacy/tracking_authorization.h"
#include "services/reachability/reachability.h"

namespace halvane {

// Declared only, to keep the configuration header out of this one. A tracker that reads the
// entry's fields has to include that header itself.
struct XpromoEntry;

// The parameters are named for the reader, though the empty bodies do not use them.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-parameter"

// A tracker overrides the events that its service wants. The level events count levels from 1, times are seconds, and
// an absent text is empty.
class ITracker {
public:
    // Trackers are owned and deleted through std::unique_ptr<ITracker>, which needs a virtual
    // destructor.
    virtual ~ITracker() = default;

    // The bodies are empty rather than pure, so a new event can be added here without touching the
    // existing trackers, which then ignore it. Event names must not be overloaded: TrackingService
    // passes them as member pointers, and an overloaded name would not tell it which one is meant.
    virtual void TrackCurrencyReceived(const std::string& trigger, int amount, int balance) {}

    // Sent by TrackingService::TrackAllLevelsCompleted, whose name differs from this one.
    virtual void TrackCompleteAllLevels(int level, bool reused) {}
    // Both numbers follow the count from 1. The service adds one to each, so level 0 shown as
    // level 4 arrives as 1 and 5.
    virtual void TrackLevelStart(int level, int shownLevel, bool reused) {}
    virtual void TrackLevelComplete(int level, int shownLevel, bool reused, const LevelMetaData& data) {}
    virtual void TrackLevelRetry(int level, int shownLevel, bool reused, const LevelMetaData& data) {}
    virtual void TrackLevelFail(int level, int shownLevel, bool reused, const LevelMetaData& data) {}
    // The one event for a single level, apart from the start, that carries no LevelMetaData.
    virtual void TrackLevelHint(int level, int shownLevel, bool reused) {}
    virtual void TrackLevelSkip(int level, int shownLevel, bool reused, const LevelMetaData& data) {}

    // The level of the skin events is the caller's number, to which the service adds nothing.
    virtual void TrackSkinUnlocked(const std::string& skinType, const std::string& skinId, int level) {}
    virtual void TrackSkinSelected(const std::string& skinType, const std::string& skinId, int level) {}
    virtual void TrackSkinSelectorButton() {}
    virtual void TrackInstagramSkin() {}

    // The five milestones are sent when the total is exactly 10, 25, 50, 75 or 100. Each comes
    // just before TrackInterstitialShow for the same ad, so a tracker that overrides both gets two
    // calls.
    virtual void TrackInterstitials10() {}
    virtual void TrackInterstitial25() {}
    virtual void TrackInterstitial50() {}
    virtual void TrackInterstitial75() {}
    virtual void TrackInterstitials100() {}
    // The total already includes this ad: it is 1 for the first. It stands between trigger and
    // funnel here, while the service's own method does not take it at all.
    virtual void TrackInterstitialShow(const std::string& trigger, int total, const std::string& funnel, double revenue,
                                       const std::string& country, const std::string& network,
                                       const std::string& adUnitId) {}
    virtual void TrackInterstitialClick(const std::string& trigger, const std::string& funnel) {}
    virtual void TrackInterstitialFail(const std::string& trigger, const std::string& errorCode,
                                       const std::string& funnel) {}
    virtual void TrackBannerClick(const std::string& trigger, const std::string& funnel) {}
    virtual void TrackRewardedVideoShow(const std::string& trigger, const std::string& funnel) {}
    // The total counts rewarded videos in the same way, with the current one included. No
    // milestone calls go with it.
    virtual void TrackRewardedVideoComplete(const std::string& trigger, int total, const std::string& funnel,
                                            double revenue, const std::string& country, const std::string& network,
                                            const std::string& adUnitId) {}
    virtual void TrackRewardedVideoClick(const std::string& trigger, const std::string& funnel) {}
    // The error code comes before the funnel, and both are strings, so the compiler does not
    // notice if they are swapped.
    virtual void TrackRewardedVideoFail(const std::string& trigger, const std::string& errorCode,
                                        const std::string& funnel) {}

    virtual void TrackRate() {}
    virtual void TrackConsentAlertConfig() {}
    virtual void TrackPreConsentAlertShow(const std::string& trigger) {}
    virtual void TrackPreConsentAlertOk(const std::string& trigger) {}
    virtual void TrackPreConsentAlertCancel(const std::string& trigger) {}
    virtual void TrackPreConsentAlertLater(const std::string& trigger) {}
    virtual void TrackConsentAlertShow(const std::string& trigger) {}
    virtual void TrackConsentAlertOk(const std::string& trigger) {}
    virtual void TrackConsentAlertCancel(const std::string& trigger) {}

    virtual void TrackDeeplinkOpen(const std::string& linkId) {}
    virtual void TrackNotificationOpen(const std::string& messageId) {}
    // Two flags of the same type: advertising first, then analytics.
    virtual void TrackGdprOptOut(bool advertising, bool analytics) {}
    virtual void TrackScreen(const std::string& game, const std::string& screen) {}
    virtual void TrackNotificationPermission(bool granted) {}
    virtual void TrackTrackingAuthorizationStatus(TrackingAuthorizationStatus status) {}
    // The prediction comes by reference and belongs to the caller. A tracker that needs it after
    // the call has to copy it.
    virtual void TrackConversionValue(const LtvPredictionResponse& prediction, bool updateConversionValue,
                                      int timeSinceInstall, const std::string& countryCode,
                                      const std::string& apiVersion) {}
    virtual void TrackLtv(double ltv) {}

    virtual void TrackNetworkStatus(NetworkReachability status) {}
    virtual void TrackSafeArea(const std::string& debugString) {}
    virtual void TrackSessionStart() {}
    // Sent by TrackingService::TracKSessionEnd, which is spelled with a capital K.
    virtual void TrackSessionEnd(int duration) {}
    // The value is empty when the caller of the service gives none.
    virtual void TrackButtonClicked(const std::string& button, const std::string& value) {}
    // Reaches the trackers before the service requests the click address, so it says nothing of
    // whether that request succeeds.
    virtual void TrackXpromo(const XpromoEntry& entry) {}
    // Like the skin events, this passes on the level without adding one.
    virtual void TrackTutorialComplete(int level) {}
};

#pragma GCC diagnostic pop

}  // namespace halvane
