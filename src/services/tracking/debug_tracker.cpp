/*
 * Formats the arguments of tracking events into log text. The two Text helpers and the shared
 * functions of tracked_values turn level data, enum values and durations into readable form, so
 * that each event method stays a single log call. TrackingService reaches the methods through
 * ITracker once its consent check has passed, so without consent no line appears. Some lines leave
 * out arguments that the interface supplies, so a missing value in the log does not mean that the
 * event lacked it.
 */
#include "services/tracking/debug_tracker.h"

#include <array>

#include "app/config/xpromo_entry.h"
#include "contexts/contexts.h"
#include "services/tracking/tracked_values.h"
#include "util/logging/logger.h"
#include "util/strings.h"

namespace halvane {
namespace {

constexpr Logger kLogger("DebugTracker");

// Shared by the level events that carry data. A duration of 1234.5 is written as "Time:
// 1,234.50s", since DurationText adds the comma and the two decimals.
std::string Text(const LevelMetaData& data) {
    return fmt::format("Fails: {}, Retries: {}, Time: {}s, Skipped: {}, Hint: {}", data.Fails, data.Retries,
                       DurationText(data.Duration), BoolText(data.Skipped), BoolText(data.Hint));
}

// Uses the enum value as the index, so the names have to stand in the order of
// NetworkReachability, starting at 0.
const char* Text(NetworkReachability status) {
    // The array is local, but the returned pointer stays valid because it points to a string
    // literal and not into the array.
    constexpr std::array kNames{"NotReachable", "ReachableViaCarrierDataNetwork", "ReachableViaLocalAreaNetwork"};
    // A value outside the list makes at() throw std::out_of_range, which TrackingService::Track
    // logs as a warning before it goes on to the next tracker. A negative value becomes a huge
    // index and ends the same way.
    return kNames.at(static_cast<std::size_t>(status));
}

// The class is local to this file, so other code gets it only as an ITracker from
// CreateDebugTracker and cannot name it in TrackingService::GetTracker.
class DebugTracker final : public ITracker {
public:
    // Keeps a reference, so the app context has to outlive the tracker.
    explicit DebugTracker(AppContext& app) : _app(app) {}

    // The unnamed last parameter is the balance, which the line leaves out.
    void TrackCurrencyReceived(const std::string& trigger, int amount, int) override {
        kLogger.Debug("TrackCurrencyReceived Trigger: {} Amount: {}", trigger, amount);
    }

    // Levels arrive already counted from 1: TrackAllLevelsCompleted with level 9 on the service is
    // logged here as 10.
    void TrackCompleteAllLevels(int level, bool reused) override {
        kLogger.Debug("TrackCompleteAllLevels({}, {})", level, BoolText(reused));
    }
    // The first number is the level and the second the shown level, both raised by one in the
    // service.
    void TrackLevelStart(int level, int shownLevel, bool reused) override {
        kLogger.Debug("TrackLevelStart({}, {}, {})", level, shownLevel, BoolText(reused));
    }
    // The data becomes the fourth value through the LevelMetaData overload of Text, so the line
    // nests a labelled list inside the parentheses.
    void TrackLevelComplete(int level, int shownLevel, bool reused, const LevelMetaData& data) override {
        kLogger.Debug("TrackLevelComplete({}, {}, {}, {})", level, shownLevel, BoolText(reused), Text(data));
    }
    void TrackLevelRetry(int level, int shownLevel, bool reused, const LevelMetaData& data) override {
        kLogger.Debug("TrackLevelRetry({}, {}, {}, {})", level, shownLevel, BoolText(reused), Text(data));
    }
    void TrackLevelFail(int level, int shownLevel, bool reused, const LevelMetaData& data) override {
        kLogger.Debug("TrackLevelFail({}, {}, {}, {})", level, shownLevel, BoolText(reused), Text(data));
    }
    // A hint comes without level data, so the line ends after the reused flag.
    void TrackLevelHint(int level, int shownLevel, bool reused) override {
        kLogger.Debug("TrackLevelHint({}, {}, {})", level, shownLevel, BoolText(reused));
    }
    void TrackLevelSkip(int level, int shownLevel, bool reused, const LevelMetaData& data) override {
        kLogger.Debug("TrackLevelSkip({}, {}, {}, {})", level, shownLevel, BoolText(reused), Text(data));
    }

    // Unlike the level events, the skin events log the level just as the caller of the service
    // gave it.
    void TrackSkinUnlocked(const std::string& skinType, const std::string& skinId, int level) override {
        kLogger.Debug("TrackSkinUnlocked({}, {}, {})", skinType, skinId, level);
    }
    void TrackSkinSelected(const std::string& skinType, const std::string& skinId, int level) override {
        kLogger.Debug("TrackSkinSelected({}, {}, {})", skinType, skinId, level);
    }
    void TrackSkinSelectorButton() override { kLogger.Debug("TrackSkinSelectorButton"); }
    void TrackInstagramSkin() override { kLogger.Debug("TrackInstagramSkin"); }

    // The milestone lines come in addition to the ordinary one: the tenth interstitial logs this
    // line first and then TrackInterstitialShow with total 10.
    void TrackInterstitials10() override { kLogger.Debug("TrackInterstitials10"); }
    void TrackInterstitial25() override { kLogger.Debug("TrackInterstitial25"); }
    void TrackInterstitial50() override { kLogger.Debug("TrackInterstitial50"); }
    void TrackInterstitial75() override { kLogger.Debug("TrackInterstitial75"); }
    void TrackInterstitials100() override { kLogger.Debug("TrackInterstitials100"); }
    // Only the trigger and the total are logged. The funnel, revenue, country, network and ad unit
    // are left unnamed because the line does not use them.
    void TrackInterstitialShow(const std::string& trigger, int total, const std::string&, double, const std::string&,
                               const std::string&, const std::string&) override {
        kLogger.Debug("TrackInterstitialShow - trigger: {} - total: {}", trigger, total);
    }
    void TrackInterstitialClick(const std::string&, const std::string&) override {
        kLogger.Debug("TrackInterstitialClick");
    }
    // The error code is not part of the line, so the log tells that an interstitial failed but not
    // why.
    void TrackInterstitialFail(const std::string&, const std::string&, const std::string&) override {
        kLogger.Debug("TrackInterstitialFail");
    }
    void TrackBannerClick(const std::string&, const std::string&) override { kLogger.Debug("TrackBannerClick"); }
    void TrackRewardedVideoShow(const std::string& trigger, const std::string&) override {
        kLogger.Debug("TrackRewardedVideoShow - trigger: {}", trigger);
    }
    // Logs the bare name, without the total that the interstitial line shows.
    void TrackRewardedVideoComplete(const std::string&, int, const std::string&, double, const std::string&,
                                    const std::string&, const std::string&) override {
        kLogger.Debug("TrackRewardedVideoComplete");
    }
    void TrackRewardedVideoClick(const std::string&, const std::string&) override {
        kLogger.Debug("TrackRewardedVideoClick");
    }
    // As with interstitials, the error code is left out.
    void TrackRewardedVideoFail(const std::string&, const std::string&, const std::string&) override {
        kLogger.Debug("TrackRewardedVideoFail");
    }

    void TrackRate() override { kLogger.Debug("TrackRate"); }
    void TrackConsentAlertConfig() override { kLogger.Debug("TrackConsentAlertConfig"); }
    void TrackPreConsentAlertShow(const std::string& trigger) override {
        kLogger.Debug("TrackPreConsentAlertShow: {}", trigger);
    }
    void TrackPreConsentAlertOk(const std::string& trigger) override {
        kLogger.Debug("TrackPreConsentAlertOk: {}", trigger);
    }
    void TrackPreConsentAlertCancel(const std::string& trigger) override {
        kLogger.Debug("TrackPreConsentAlertCancel: {}", trigger);
    }
    void TrackPreConsentAlertLater(const std::string& trigger) override {
        kLogger.Debug("TrackPreConsentAlertLater: {}", trigger);
    }
    void TrackConsentAlertShow(const std::string& trigger) override {
        kLogger.Debug("TrackConsentAlertShow: {}", trigger);
    }
    void TrackConsentAlertOk(const std::string& trigger) override { kLogger.Debug("TrackConsentAlertOk: {}", trigger); }
    void TrackConsentAlertCancel(const std::string& trigger) override {
        kLogger.Debug("TrackConsentAlertCancel: {}", trigger);
    }

    // The argument is logged as received, so an empty identifier leaves nothing after the colon.
    void TrackDeeplinkOpen(const std::string& linkId) override {
        kLogger.Debug("TrackDeeplinkOpen - linkId: {}", linkId);
    }
    void TrackNotificationOpen(const std::string& messageId) override {
        kLogger.Debug("TrackNotificationOpen - messageId: {}", messageId);
    }
    void TrackGdprOptOut(bool advertising, bool analytics) override {
        kLogger.Debug("TrackGdprOptOut advertising {}, analytics {}", BoolText(advertising), BoolText(analytics));
    }
    void TrackScreen(const std::string& game, const std::string& screen) override {
        kLogger.Debug("TrackScreen Game: {} Screen: {}", game, screen);
    }
    void TrackNotificationPermission(bool granted) override {
        kLogger.Debug("TrackNotificationPermission({})", BoolText(granted));
    }
    // NameOf throws for a status outside its list. The service then logs a warning in place of
    // this line.
    void TrackTrackingAuthorizationStatus(TrackingAuthorizationStatus status) override {
        kLogger.Debug("TrackTrackingAuthorizationStatus: {}", NameOf(status));
    }
    // Whether the player is a pre-ATT user is not part of the event, so it is read from the app
    // context at the moment of logging.
    void TrackConversionValue(const LtvPredictionResponse& prediction, bool updateConversionValue, int timeSinceInstall,
                              const std::string& countryCode, const std::string& apiVersion) override {
        // The placeholders are numbered, and a format string cannot mix numbered and plain ones.
        // An argument added in the middle means raising the numbers after it.
        kLogger.Debug(
            "TrackConversionValue, {0}: {0}, seconds_since_install: {1}, predicted_ltv: {2}, conversion_value: {3}, "
            "segment: {4}, model_version: {5}, pre_att_user: {6}, country_id: {7}, api_version: {8}",
            BoolText(updateConversionValue), timeSinceInstall, prediction.predictedLtv, prediction.conversionValue,
            prediction.segment, prediction.modelVersion, BoolText(IsPreAttUser(_app)), countryCode, apiVersion);
    }
    // The value is printed in the default form for a double, without the rounding and grouping of
    // DurationText.
    void TrackLtv(double ltv) override { kLogger.Debug("TrackLtv: {}", ltv); }

    // Picks the NetworkReachability overload of Text, which may throw.
    void TrackNetworkStatus(NetworkReachability status) override {
        kLogger.Debug("TrackNetworkStatus Status: {}", Text(status));
    }
    void TrackSafeArea(const std::string& debugString) override { kLogger.Debug("TrackSafeArea: {}", debugString); }
    void TrackSessionStart() override { kLogger.Debug("TrackSessionStart"); }
    void TrackSessionEnd(int duration) override { kLogger.Debug("TrackSessionEnd - duration: {}", duration); }
    // The value is empty for buttons reported without one, because the service defaults it.
    void TrackButtonClicked(const std::string& button, const std::string& value) override {
        kLogger.Debug("TrackButtonClicked Button: {} Value: {}", button, value);
    }
    // Reading the name needs the full XpromoEntry, which is why this file includes its header:
    // tracker.h only declares the type.
    void TrackXpromo(const XpromoEntry& entry) override { kLogger.Debug("TrackXpromo {}", entry.Name); }
    void TrackTutorialComplete(int level) override { kLogger.Debug("TrackTutorialComplete : {}", level); }

private:
    // Read only by TrackConversionValue.
    AppContext& _app;
};

}  // namespace

// Ownership passes to the caller. The tracker keeps only the app part of the contexts, by
// reference.
std::unique_ptr<ITracker> CreateDebugTracker(Contexts& contexts) {
    return std::make_unique<DebugTracker>(contexts.app);
}

}  // namespace halvane
