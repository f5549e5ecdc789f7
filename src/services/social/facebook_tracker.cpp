/*
 * Translates the app's tracking calls into app events of the Facebook SDK. Each method picks an
 * event name and parameters, and they all end in Send, directly or through the helpers that add
 * the common parameters of levels and skins. Ad events may also carry a value that the network
 * adds up. The tracker keeps no state of its own besides a reference to the config context, from
 * which it reads the current theme when an ad is shown.
 */
#include "services/social/facebook_tracker.h"

#include "app/config/xpromo_entry.h"
#include "contexts/contexts.h"
#include "sdk/social/social_sdk.h"
#include "services/tracking/tracked_values.h"
#include "services/tracking/tracking_events.h"

namespace halvane {
namespace {

using namespace TrackingEvents;
using std::to_string;

// Interstitials and rewarded videos share these two event names; the ad type parameter tells them
// apart.
constexpr char kAdImpression[] = "AdImpression";
constexpr char kAdClick[] = "AdClick";
constexpr char kContentType[] = "fb_content_type";
constexpr char kDescription[] = "fb_description";
constexpr char kInterstitial[] = "inters";
constexpr char kRewardedVideo[] = "rewarded_video";

// What these count for in the network's sums.
constexpr float kClickValue = 0.1f;
// Applies to rewarded videos only, since an interstitial counts with its actual revenue.
constexpr float kVideoImpressionValue = 0.02f;

class FacebookTracker final : public ITracker {
public:
    explicit FacebookTracker(ConfigContext& config) : _config(config) {}

    void TrackCompleteAllLevels(int level, bool reused) override {
        // Levels and flags go out as text here and in the level events, so a change to plain
        // numbers would alter the type of a parameter.
        Send(LevelAllComplete, {{LevelParamLevel, to_string(level)}, {LevelParamReused, BoolText(reused)}});
    }
    void TrackLevelStart(int level, int shownLevel, bool reused) override {
        SendLevel(LevelStart, level, shownLevel, reused);
    }
    void TrackLevelComplete(int level, int shownLevel, bool reused, const LevelMetaData& data) override {
        // SendLevel puts the level, the shown level and the reuse flag in front of these five,
        // which makes eight parameters in all.
        SendLevel(LevelComplete, level, shownLevel, reused,
                  {{LevelParamDuration, DurationText(data.Duration)},
                   {LevelParamFails, to_string(data.Fails)},
                   {LevelParamRetries, to_string(data.Retries)},
                   {LevelParamSkipped, BoolText(data.Skipped)},
                   {LevelParamHint, BoolText(data.Hint)}});
    }
    // The metadata is left out for retries, fails and skips; only a completed level reports its
    // duration and counts.
    void TrackLevelRetry(int level, int shownLevel, bool reused, const LevelMetaData&) override {
        SendLevel(LevelRetry, level, shownLevel, reused);
    }
    void TrackLevelFail(int level, int shownLevel, bool reused, const LevelMetaData&) override {
        SendLevel(LevelFail, level, shownLevel, reused);
    }
    void TrackLevelHint(int level, int shownLevel, bool reused) override {
        SendLevel(LevelHint, level, shownLevel, reused);
    }
    void TrackLevelSkip(int level, int shownLevel, bool reused, const LevelMetaData&) override {
        SendLevel(LevelSkip, level, shownLevel, reused);
    }

    void TrackSkinUnlocked(const std::string& skinType, const std::string& skinId, int level) override {
        SendSkin(SkinUnlocked, skinType, skinId, level);
    }
    void TrackSkinSelected(const std::string& skinType, const std::string& skinId, int level) override {
        SendSkin(SkinSelected, skinType, skinId, level);
    }
    void TrackSkinSelectorButton() override { Send(SkinSelectorButton); }
    void TrackInstagramSkin() override { Send(SkinInstagram); }

    // The milestones borrow the names of the network's standard events.
    void TrackInterstitials10() override { Send("fb_mobile_level_achieved", {{"fb_level", "10_inters"}}); }
    // The count travels in the description from here on, whereas the milestone of ten puts it in
    // `fb_level`.
    void TrackInterstitial25() override { Send("fb_mobile_achievement_unlocked", {{kDescription, "25_inters"}}); }
    void TrackInterstitial50() override { Send("fb_mobile_search", {{kDescription, "50_inters"}}); }
    void TrackInterstitial75() override { Send("fb_mobile_spent_credits", {{kDescription, "75_inters"}}); }
    void TrackInterstitials100() override { Send("fb_mobile_complete_registration", {{kDescription, "100_inters"}}); }

    // The unnamed number and string are part of the interface but are not sent.
    void TrackInterstitialShow(const std::string& trigger, int, const std::string&, double revenue,
                               const std::string& country, const std::string& network,
                               const std::string& adUnitId) override {
        sdk::Parameters parameters = PaidAd(kInterstitial, trigger, revenue, country, network, adUnitId);
        // Added here and not in PaidAd, because the completion of a rewarded video uses PaidAd too
        // and carries no theme.
        parameters.emplace_back(Theme, CurrentThemeId(_config));
        // The revenue goes out twice: as a double among the parameters, and narrowed to float as
        // the value to sum. A revenue of 0.5 thus adds 0.5 to the network's total.
        Send(kAdImpression, std::move(parameters), static_cast<float>(revenue));
    }
    void TrackInterstitialClick(const std::string& trigger, const std::string&) override {
        Send(kAdClick, {{ParameterAdType, kInterstitial}, {kContentType, trigger}}, kClickValue);
    }
    void TrackInterstitialFail(const std::string& trigger, const std::string& errorCode, const std::string&) override {
        Send(InterstitialFail, {{ParameterError, errorCode}, {kContentType, trigger}});
    }
    // No revenue is passed in at this point, so the fixed value stands in for it. A video that is
    // shown and clicked once adds 0.02 + 0.1 = 0.12 to the sum.
    void TrackRewardedVideoShow(const std::string& trigger, const std::string&) override {
        Send(kAdImpression,
             {{ParameterAdType, kRewardedVideo}, {kContentType, trigger}, {Theme, CurrentThemeId(_config)}},
             kVideoImpressionValue);
    }
    void TrackRewardedVideoComplete(const std::string& trigger, int, const std::string&, double revenue,
                                    const std::string& country, const std::string& network,
                                    const std::string& adUnitId) override {
        // The revenue is only a parameter here. As a value to sum it would count the video a
        // second time, on top of its impression.
        Send(RewardedVideoComplete, PaidAd(kRewardedVideo, trigger, revenue, country, network, adUnitId));
    }
    void TrackRewardedVideoClick(const std::string& trigger, const std::string&) override {
        Send(kAdClick, {{ParameterAdType, kRewardedVideo}, {kContentType, trigger}}, kClickValue);
    }
    void TrackRewardedVideoFail(const std::string& trigger, const std::string& errorCode, const std::string&) override {
        Send(RewardedVideoFail, {{ParameterError, errorCode}, {kContentType, trigger}});
    }

    void TrackRate() override { Send(Rate); }
    void TrackDeeplinkOpen(const std::string& linkId) override { Send(DeeplinkOpen, {{ParameterDeeplinkId, linkId}}); }
    void TrackNotificationOpen(const std::string& messageId) override {
        Send(NotificationOpen, {{ParameterMessageId, messageId}});
    }
    void TrackGdprOptOut(bool advertising, bool analytics) override {
        Send(GdprOptOut,
             {{ParameterGdprAdvertising, BoolText(advertising)}, {ParameterGdprAnalytics, BoolText(analytics)}});
    }
    void TrackNotificationPermission(bool granted) override {
        // Passed as a bool, unlike the flags above, which BoolText turns into text.
        Send(NotificationPermission, {{NotificationPermissionParamGranted, granted}});
    }
    void TrackSafeArea(const std::string& debugString) override { Send(SafeArea, {{ParameterSafeArea, debugString}}); }
    void TrackSessionStart() override {
        // The SDK is told of the activation before the session's own event is logged; no other
        // method here does this.
        sdk::ISocialSdk::Instance().ActivateApp();
        Send(SessionStart);
    }
    // Sent as a number, while a level's duration goes through DurationText.
    void TrackSessionEnd(int duration) override { Send(SessionEnd, {{Duration, duration}}); }
    void TrackXpromo(const XpromoEntry& entry) override {
        // The content id is the same for every entry, so only the content type tells which one it
        // was.
        Send("fb_mobile_add_to_wishlist", {{"fb_content_id", Xpromo}, {kContentType, entry.Name}});
    }
    void TrackTutorialComplete(int level) override { Send("tutorial_complete", {{LevelParamLevel, to_string(level)}}); }

private:
    // Without a value the event is logged with an empty optional, which is not the same as a value
    // of 0.
    static void Send(std::string_view name, sdk::Parameters parameters = {}, std::optional<float> valueToSum = {}) {
        sdk::ISocialSdk::Instance().LogAppEvent(name, valueToSum, std::move(parameters));
    }

    // `more` is taken by value, so the common parameters can be inserted at its front and the
    // whole list moved on. With no extras, as for a level start, exactly the three common ones are
    // sent.
    static void SendLevel(std::string_view name, int level, int shownLevel, bool reused, sdk::Parameters more = {}) {
        more.insert(more.begin(), {{LevelParamLevel, to_string(level)},
                                   {LevelParamShownLevel, to_string(shownLevel)},
                                   {LevelParamReused, BoolText(reused)}});
        Send(name, std::move(more));
    }

    // Sends the combined id as well as its two parts, so that events can be grouped by type or by
    // skin without splitting the id.
    static void SendSkin(std::string_view name, const std::string& skinType, const std::string& skinId, int level) {
        Send(name, {{"id", QualifiedSkinId(skinType, skinId)},
                    {"skinType", skinType},
                    {"skinId", skinId},
                    {LevelParamLevel, to_string(level)}});
    }

    // The trigger travels under the content type, the same key that the click and fail events use,
    // so the events of one placement can be matched.
    static sdk::Parameters PaidAd(const char* type, const std::string& trigger, double revenue,
                                  const std::string& country, const std::string& network, const std::string& adUnitId) {
        return {{ParameterAdType, type},       {kContentType, trigger},       {ParameterAdRevenue, revenue},
                {ParameterAdCountry, country}, {ParameterAdNetwork, network}, {ParameterAdUnitId, adUnitId}};
    }

    ConfigContext& _config;
};

}  // namespace

// The class is local to this file, so this is the only way to get one. The tracker refers to
// `contexts.config` without owning it, and the contexts must therefore outlive it.
std::unique_ptr<ITracker> CreateFacebookTracker(Contexts& contexts) {
    return std::make_unique<FacebookTracker>(contexts.config);
}

}  // namespace halvane
