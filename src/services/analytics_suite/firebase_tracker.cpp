/*
 * Turns the game's tracking calls into analytics events and user properties. Small helpers build
 * the parameter lists that several events share, and a common function adds the version and sends
 * the event. Some calls set a user property as well, and a few set nothing else. The tracker keeps
 * no data of its own: what the arguments don't carry is read from the contexts at the time of the
 * call, so the state of the current level has to be in place before its start or end is tracked.
 */
#include "services/analytics_suite/firebase_tracker.h"

#include "app/config/xpromo_entry.h"
#include "contexts/contexts.h"
#include "services/analytics_suite/skin_purchase.h"
#include "services/analytics_suite/user_properties.h"
#include "services/tracking/tracked_values.h"
#include "services/tracking/tracking_events.h"

namespace halvane {
namespace {

using namespace TrackingEvents;
namespace Suite = sdk::SuiteNames;
using sdk::Parameters;
using Text = const std::string&;

constexpr char kInterstitial[] = "interstitial";
constexpr char kRewarded[] = "rewarded";

// The version tells the dashboards which shape of the event this is.
void LogEvent(int version, std::string_view name, Parameters parameters = {}) {
    // Every event of this tracker passes through here, so a caller that added "version" itself
    // would send it twice.
    parameters.emplace_back("version", version);
    sdk::IAnalyticsSuite::Instance().LogEvent(name, std::move(parameters));
}

// Takes the first list by value and appends to that copy. Names aren't compared, so the two lists
// must not share one. An interstitial show joins 3 ad and 4 earnings parameters, and the version
// makes it 8.
Parameters Joined(Parameters first, const Parameters& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// The skin id is sent twice: under "id" in a form made from type and id together, and bare under
// "skinId".
Parameters Skin(Text skinType, Text skinId) {
    return {{"id", QualifiedSkinId(skinType, skinId)}, {"skin_type", skinType}, {"skinId", skinId}};
}

// The trigger is sent as the ad's location. Trigger and funnel have the same type, so the compiler
// won't notice if a caller swaps them.
Parameters Ad(const char* type, Text trigger, Text funnel) {
    return {{ParameterAdType, type}, {ParameterAdFunnel, funnel}, {ParameterAdLocation, trigger}};
}

// Country, network and ad unit are all plain strings as well; their order here has to match the
// calls.
Parameters Earnings(double revenue, Text country, Text network, Text adUnitId) {
    return {{ParameterAdRevenue, revenue},
            {ParameterAdCountry, country},
            {ParameterAdNetwork, network},
            {ParameterAdUnitId, adUnitId}};
}

// There is no default case, so compilers can warn when an enumerator is added and not handled. The
// empty text after the switch is for a value outside the enumeration.
const char* NameOf(NetworkReachability status) {
    switch (status) {
        case NetworkReachability::NotReachable: return "offline";
        case NetworkReachability::ReachableViaCarrierDataNetwork: return "data";
        case NetworkReachability::ReachableViaLocalAreaNetwork: return "wifi";
    }
    return "";
}

class FirebaseTracker final : public ITracker {
public:
    // Only references are kept, so the contexts have to outlive the tracker.
    explicit FirebaseTracker(Contexts& contexts) : _contexts(contexts), _game(contexts.game) {}

    void TrackCurrencyReceived(Text trigger, int amount, int balance) override {
        LogEvent(1, CurrencyReceive,
                 {{ParameterCurrencyTrigger, trigger},
                  {ParameterCurrencyAmount, amount},
                  {ParameterCurrencyBalance, balance}});
    }

    void TrackLevelStart(int level, int shownLevel, bool reused) override {
        // The previous result is the one the last finished level left in the Game context, or
        // "app_start" while there is none. Level type and start timestamp are read without asking
        // whether they exist, so both have to be set before this call.
        LogEvent(2, Suite::EventLevelStart,
                 {{LevelParamLevelId, level},
                  {Suite::ParameterLevel, shownLevel},
                  {LevelParamReused, BoolText(reused)},
                  {LevelParamStartTimestamp, LevelStartSeconds()},
                  {LevelParamPreviousResult, _game.hasLevelEndResult() ? _game.levelEndResult().Value : "app_start"},
                  {LevelParamProgression, _game.levelType().Value}});
    }
    void TrackLevelComplete(int level, int shownLevel, bool reused, const LevelMetaData& data) override {
        // A skipped level arrives here as a completed one and is told apart by its data: the end
        // result becomes "skip", and the skipped parameter is true too.
        TrackLevelEnd(level, shownLevel, reused, data, data.Skipped ? "skip" : "complete");
    }
    void TrackLevelRetry(int level, int shownLevel, bool reused, const LevelMetaData& data) override {
        // A retry counts as an end of the level, so each attempt gets an end event of its own to
        // go with its start.
        TrackLevelEnd(level, shownLevel, reused, data, "retry");
    }
    void TrackLevelFail(int level, int shownLevel, bool reused, const LevelMetaData& data) override {
        TrackLevelEnd(level, shownLevel, reused, data, "fail");
    }
    void TrackLevelHint(int level, int shownLevel, bool reused) override {
        LogEvent(1, LevelHint,
                 {{LevelParamLevel, level}, {LevelParamShownLevel, shownLevel}, {LevelParamReused, BoolText(reused)}});
    }

    void TrackSkinUnlocked(Text skinType, Text skinId, int) override {
        // Unlocking also describes the purchase, looked up through the contexts by skin id;
        // selecting a skin sends only the skin itself. Both ignore the number in the last
        // argument.
        LogEvent(1, SkinUnlocked, Joined(Skin(skinType, skinId), DescribeSkinPurchase(_contexts, skinId)));
    }
    void TrackSkinSelected(Text skinType, Text skinId, int) override {
        LogEvent(1, SkinSelected, Skin(skinType, skinId));
    }

    void TrackInterstitialShow(Text trigger, int total, Text funnel, double revenue, Text country, Text network,
                               Text adUnitId) override {
        // The property is set before the event, so that the event is already logged under the new
        // total.
        SetUserProperty(UserPropertyTotalInterstitials, total);
        LogEvent(1, AdShow, Joined(Ad(kInterstitial, trigger, funnel), Earnings(revenue, country, network, adUnitId)));
    }
    void TrackInterstitialClick(Text trigger, Text funnel) override {
        LogEvent(1, AdClick, Ad(kInterstitial, trigger, funnel));
    }
    // Version 2 of the failure event carries the error code as the reason. The parameters are
    // written out here because the shared ad list has no place for it.
    void TrackInterstitialFail(Text trigger, Text errorCode, Text funnel) override {
        LogEvent(2, AdFail,
                 {{ParameterAdType, kInterstitial},
                  {ParameterAdFunnel, funnel},
                  {ParameterAdFailReason, errorCode},
                  {ParameterAdLocation, trigger}});
    }
    void TrackBannerClick(Text trigger, Text funnel) override { LogEvent(1, AdClick, Ad("banner", trigger, funnel)); }
    // Sent without earnings. A video that is closed before its reward leaves this event but no
    // completion, and so no revenue.
    void TrackRewardedVideoShow(Text trigger, Text funnel) override {
        LogEvent(1, AdShow, Ad(kRewarded, trigger, funnel));
    }
    void TrackRewardedVideoComplete(Text trigger, int total, Text funnel, double revenue, Text country, Text network,
                                    Text adUnitId) override {
        // The total counts completed videos, since it is updated here and not at the show. As with
        // interstitials, the property goes before the event.
        SetUserProperty(UserPropertyTotalRewarded, total);
        LogEvent(1, AdComplete, Joined(Ad(kRewarded, trigger, funnel), Earnings(revenue, country, network, adUnitId)));
    }
    void TrackRewardedVideoClick(Text trigger, Text funnel) override {
        LogEvent(1, AdClick, Ad(kRewarded, trigger, funnel));
    }
    // The error code is left unnamed and isn't sent, so this event has the three common ad
    // parameters and version 1.
    void TrackRewardedVideoFail(Text trigger, Text, Text funnel) override {
        LogEvent(1, AdFail, Ad(kRewarded, trigger, funnel));
    }

    void TrackRate() override { LogEvent(1, Rate); }
    // The consent steps differ only in their event names; what they send is built in one place,
    // TrackConsentStep.
    void TrackPreConsentAlertShow(Text trigger) override { TrackConsentStep(PreConsentAlertShow, trigger); }
    void TrackPreConsentAlertOk(Text trigger) override { TrackConsentStep(PreConsentAlertOk, trigger); }
    void TrackPreConsentAlertCancel(Text trigger) override { TrackConsentStep(PreConsentAlertCancel, trigger); }
    void TrackPreConsentAlertLater(Text trigger) override { TrackConsentStep(PreConsentAlertLater, trigger); }
    void TrackConsentAlertShow(Text trigger) override { TrackConsentStep(ConsentAlertShow, trigger); }
    void TrackConsentAlertOk(Text trigger) override { TrackConsentStep(ConsentAlertOk, trigger); }
    void TrackConsentAlertCancel(Text trigger) override { TrackConsentStep(ConsentAlertCancel, trigger); }

    void TrackDeeplinkOpen(Text linkId) override { LogEvent(1, DeeplinkOpen, {{ParameterDeeplinkId, linkId}}); }
    void TrackNotificationOpen(Text messageId) override {
        LogEvent(1, NotificationOpen, {{ParameterMessageId, messageId}});
    }
    void TrackGdprOptOut(bool advertising, bool analytics) override {
        LogEvent(1, GdprOptOut,
                 {{ParameterGdprAdvertising, BoolText(advertising)}, {ParameterGdprAnalytics, BoolText(analytics)}});
    }
    void TrackScreen(Text game, Text screen) override {
        LogEvent(1, Suite::EventScreenView,
                 {{Suite::ParameterScreenName, screen}, {Suite::ParameterScreenClass, game}});
    }
    void TrackNotificationPermission(bool granted) override {
        LogEvent(1, NotificationPermission, {{NotificationPermissionParamGranted, BoolText(granted)}});
    }
    // Sets a user property only and logs no event, as TrackNetworkStatus does too.
    void TrackTrackingAuthorizationStatus(TrackingAuthorizationStatus status) override {
        SetUserProperty(TrackingAuthStatus, NameOf(status));
    }
    void TrackConversionValue(const LtvPredictionResponse& prediction, bool updateConversionValue, int timeSinceInstall,
                              Text countryCode, Text apiVersion) override {
        const char* const preAttUser = BoolText(IsPreAttUser(_contexts.app));
        // The property changes only when the caller asks for it, while the event below carries the
        // predicted conversion value in any case. The two can therefore differ.
        if (updateConversionValue) SetUserProperty(ParameterConversionValue, prediction.conversionValue);
        // The property gets the number as text, 0.1 as "0.1"; the event keeps it as a number.
        SetUserProperty(ParameterPredictedLtv, fmt::format("{}", prediction.predictedLtv));
        SetUserProperty(ParameterSegment, prediction.segment);
        SetUserProperty(ParameterPreAttUser, preAttUser);
        LogEvent(1, LtvPrediction,
                 {{ParameterTimeSinceInstall, timeSinceInstall},
                  {ParameterPredictedLtv, prediction.predictedLtv},
                  {ParameterConversionValue, prediction.conversionValue},
                  {ParameterSegment, prediction.segment},
                  {ParameterModelVersion, prediction.modelVersion},
                  {ParameterPreAttUser, preAttUser},
                  {ParameterCountryCode, countryCode},
                  {ParameterApiVersion, apiVersion}});
    }
    // Property and event share one name. The currency is fixed and nothing is converted, so the
    // value has to come in US dollars.
    void TrackLtv(double ltv) override {
        SetUserProperty(Ltv, fmt::format("{}", ltv));
        LogEvent(1, Ltv, {{ParameterLtv, ltv}, {ParameterCurrency, "USD"}});
    }

    void TrackNetworkStatus(NetworkReachability status) override {
        SetUserProperty(UserPropertyNetworkStatus, NameOf(status));
    }
    void TrackSessionStart() override { LogEvent(1, Suite::EventLogin); }
    void TrackSessionEnd(int duration) override { LogEvent(1, SessionEnd, {{Suite::ParameterValue, duration}}); }
    void TrackButtonClicked(Text button, Text value) override {
        Parameters parameters{{ParameterGuiElement, button}};
        // An empty value is left out altogether, so a click without a value has no such parameter
        // instead of an empty one.
        if (!value.empty()) parameters.emplace_back(ParameterGuiElementValue, value);
        LogEvent(1, GuiInteraction, std::move(parameters));
    }
    void TrackXpromo(const XpromoEntry& entry) override {
        LogEvent(1, Suite::EventAddToWishlist, {{Suite::ParameterContentType, entry.Name}});
    }
    void TrackTutorialComplete(int level) override { LogEvent(1, "tutorial_complete", {{LevelParamLevel, level}}); }

private:
    std::int64_t LevelStartSeconds() const {
        // Dividing one duration by another gives a plain number, and the return type drops any
        // fraction: 1.5 seconds become 1.
        return _game.levelStartTimestamp().Value.UnixTime() / std::chrono::seconds(1);
    }

    // Common to completing, failing and retrying, which differ only in the result text. The level
    // number goes out under two names, so both have to be kept in step. The start timestamp is the
    // same value the start event sent, as long as the Game context hasn't changed it, which lets
    // the two events be matched.
    void TrackLevelEnd(int level, int shownLevel, bool reused, const LevelMetaData& data, const char* result) const {
        LogEvent(2, Suite::EventLevelEnd,
                 {{LevelParamLevel, level},
                  {LevelParamLevelId, level},
                  {Suite::ParameterLevel, shownLevel},
                  {LevelParamReused, BoolText(reused)},
                  {LevelParamDuration, data.Duration},
                  {LevelParamSkipped, BoolText(data.Skipped)},
                  {LevelParamHint, BoolText(data.Hint)},
                  {LevelParamProgression, _game.levelType().Value},
                  {LevelParamStartTimestamp, LevelStartSeconds()},
                  {LevelParamEndResult, result}});
    }

    static void TrackConsentStep(std::string_view name, Text trigger) {
        LogEvent(1, name, {{ParameterConsentTrigger, trigger}});
    }

    Contexts& _contexts;
    GameContext& _game;
};

}  // namespace

// The class is local to this file, so this is the only way to get one. The caller owns the tracker
// and has to let go of it before the contexts are destroyed.
std::unique_ptr<ITracker> CreateFirebaseTracker(Contexts& contexts) {
    return std::make_unique<FirebaseTracker>(contexts);
}

}  // namespace halvane
