/*
 * Turns game events into attribution events, each made of a token from the service config and a
 * list of text pairs. The overrides gather their values and convert them to text, then pass
 * through Send, which hands the event to the attribution library. Skin events take one more step
 * through SendSkin, so that unlocking and selecting report the same fields. The tracker keeps no
 * state of its own between events: session length and running totals are read from the App context
 * when a level is completed.
 */
#include "services/attribution/adjust_tracker.h"

#include <cmath>

#include "app/config/service_config.h"
#include "contexts/contexts.h"
#include "sdk/attribution/attribution_sdk.h"
#include "services/tracking/tracked_values.h"
#include "services/tracking/tracking_events.h"
#include "util/time/time_service.h"

namespace halvane {
namespace {

using namespace TrackingEvents;
using std::to_string;

// Events that are not overridden here are left to whatever ITracker does with them.
class AdjustTracker final : public ITracker {
public:
    AdjustTracker(AppContext& app, std::shared_ptr<const IServiceConfig> config)
        : _app(app), _config(std::move(config)) {}

    // Sends the values of the finished level first, then those session values that exist at this
    // moment.
    void TrackLevelComplete(int level, int shownLevel, bool reused, const LevelMetaData& data) override {
        Texts texts{{LevelParamLevel, to_string(level)},
                    {LevelParamShownLevel, to_string(shownLevel)},
                    {LevelParamReused, BoolText(reused)},
                    {LevelParamDuration, to_string(std::llrint(data.Duration))},  // a half goes to the even neighbour
                    {LevelParamFails, to_string(data.Fails)},
                    {LevelParamRetries, to_string(data.Retries)},
                    {LevelParamSkipped, BoolText(data.Skipped)},
                    {LevelParamHint, BoolText(data.Hint)}};
        // Widens each count to 64 bits before turning it into text, so the session length and the
        // totals share one path.
        const auto add = [&](const char* name, std::int64_t value) { texts.emplace_back(name, to_string(value)); };
        // The component is checked before it is read. Without a session start the parameter is
        // left out altogether, not sent as zero, and the same goes for the three totals below.
        if (_app.hasSessionStart()) {
            const TimeSpan length = TimeService::Instance().UtcNow() - _app.sessionStart().Value;
            // Dividing by one second leaves a plain number of whole seconds: 90.7 seconds are sent
            // as 90.
            add(LevelParamCurrentSessionLength, length / std::chrono::seconds(1));
        }
        if (_app.hasTotalSessions()) add("total_sessions", _app.totalSessions().Value);
        if (_app.hasTotalInterstitials()) add("total_inters", _app.totalInterstitials().Value);
        if (_app.hasTotalRewardedVideos()) add("total_rewarded_inters", _app.totalRewardedVideos().Value);
        Send(_config->AdjustLevelComplete, std::move(texts));
    }

    void TrackSkinUnlocked(const std::string& skinType, const std::string& skinId, int level) override {
        SendSkin(_config->AdjustSkinUnlocked, skinType, skinId, level);
    }
    void TrackSkinSelected(const std::string& skinType, const std::string& skinId, int level) override {
        SendSkin(_config->AdjustSkinSelected, skinType, skinId, level);
    }

    // Interstitial and rewarded clicks share one token, so the ad type parameter is what tells
    // them apart. The second argument is not sent.
    void TrackInterstitialClick(const std::string& trigger, const std::string&) override {
        Send(_config->AdjustAdClicked, {{ParameterAdType, "interstitial"}, {ParameterAdLocation, trigger}});
    }
    void TrackRewardedVideoClick(const std::string& trigger, const std::string&) override {
        Send(_config->AdjustAdClicked, {{ParameterAdType, "rewarded"}, {ParameterAdLocation, trigger}});
    }

    void TrackDeeplinkOpen(const std::string& linkId) override {
        Send(_config->AdjustDeeplinkOpen, {{ParameterDeeplinkId, linkId}});
    }
    void TrackNotificationOpen(const std::string& messageId) override {
        Send(_config->AdjustNotificationOpen, {{ParameterMessageId, messageId}});
    }
    void TrackNotificationPermission(bool granted) override {
        Send(_config->AdjustNotificationPermission, {{NotificationPermissionParamGranted, BoolText(granted)}});
    }

    // The unnamed flag is not reported. The predicted value goes through fmt because "{}" writes a
    // floating-point number in its shortest form, 0.25 as "0.25", where to_string would pad or cut
    // it to six decimals.
    void TrackConversionValue(const LtvPredictionResponse& prediction, bool, int timeSinceInstall,
                              const std::string& countryCode, const std::string& apiVersion) override {
        Send(_config->AdjustConversionValue, {{ParameterTimeSinceInstall, to_string(timeSinceInstall)},
                                              {ParameterPredictedLtv, fmt::format("{}", prediction.predictedLtv)},
                                              {ParameterConversionValue, to_string(prediction.conversionValue)},
                                              {ParameterSegment, prediction.segment},
                                              {ParameterPreAttUser, BoolText(IsPreAttUser(_app))},
                                              {ParameterCountryCode, countryCode},
                                              {ParameterApiVersion, apiVersion}});
    }

private:
    using Texts = decltype(sdk::AttributionEvent::CallbackParameters);

    // Takes the texts by value, so callers can move a finished list in and it reaches the event
    // without a copy.
    static void Send(const std::string& token, Texts texts) {
        sdk::IAttributionSdk::Instance().TrackEvent({token, std::move(texts)});
    }

    // Sends the type and the id separately as well as joined, so reports can group by either one.
    static void SendSkin(const std::string& token, const std::string& skinType, const std::string& skinId, int level) {
        Send(token, {{"id", QualifiedSkinId(skinType, skinId)},
                     {"skinType", skinType},
                     {"skinId", skinId},
                     {LevelParamLevel, to_string(level)}});
    }

    // Held by reference, so the context must outlive the tracker.
    AppContext& _app;
    // Shares ownership of the config that was current when the tracker was created. Replacing the
    // component later does not change the tokens used here.
    const std::shared_ptr<const IServiceConfig> _config;
};

}  // namespace

std::unique_ptr<ITracker> CreateAdjustTracker(Contexts& contexts) {
    return std::make_unique<AdjustTracker>(contexts.app, contexts.config.serviceConfig().value);
}

}  // namespace halvane
