/*
 * Reports game events to the engine's analytics in two forms. Starting, completing, retrying,
 * failing and skipping a level go through SendLevel as level events, where the level number is an
 * argument of its own. The rest go through Send as custom events, with a name and optional
 * parameters. Values keep their own types where they are passed directly, but the details of a
 * completed level are sent as text.
 */
#include "services/engine_analytics/engine_tracker.h"

#include "app/config/xpromo_entry.h"
#include "contexts/contexts.h"
#include "sdk/engine_analytics/engine_analytics.h"
#include "services/tracking/tracked_values.h"
#include "services/tracking/tracking_events.h"

namespace halvane {
namespace {

using namespace TrackingEvents;
using sdk::LevelEvent;

// Holds only a reference to the config context, which must outlive it. The context is needed for
// the current theme, read anew at each ad shown.
class EngineTracker final : public ITracker {
public:
    explicit EngineTracker(ConfigContext& config) : _config(config) {}

    // A custom event, so the level has to be sent as a parameter, unlike in SendLevel.
    void TrackCompleteAllLevels(int level, bool reused) override {
        Send(LevelAllComplete, {{LevelParamLevel, level}, {LevelParamReused, reused}});
    }
    void TrackLevelStart(int level, int shownLevel, bool reused) override {
        SendLevel(LevelEvent::Start, level, shownLevel, reused);
    }
    // The one level event here that carries the level's metadata. With the two values SendLevel
    // puts in front, it has seven parameters beside the level number.
    void TrackLevelComplete(int level, int shownLevel, bool reused, const LevelMetaData& data) override {
        SendLevel(LevelEvent::Complete, level, shownLevel, reused,
                  {{LevelParamDuration, DurationText(data.Duration)},
                   {LevelParamFails, std::to_string(data.Fails)},
                   {LevelParamRetries, std::to_string(data.Retries)},
                   {LevelParamSkipped, BoolText(data.Skipped)},
                   {LevelParamHint, BoolText(data.Hint)}});
    }
    // A retry is reported as Quit: the attempt under way is given up. The metadata is not sent.
    void TrackLevelRetry(int level, int shownLevel, bool reused, const LevelMetaData&) override {
        SendLevel(LevelEvent::Quit, level, shownLevel, reused);
    }
    void TrackLevelFail(int level, int shownLevel, bool reused, const LevelMetaData&) override {
        SendLevel(LevelEvent::Fail, level, shownLevel, reused);
    }
    // Hints have no level event in use here, so this goes out as a custom event and names the
    // level itself.
    void TrackLevelHint(int level, int shownLevel, bool reused) override {
        Send(LevelHint, {{LevelParamLevel, level}, {LevelParamShownLevel, shownLevel}, {LevelParamReused, reused}});
    }
    void TrackLevelSkip(int level, int shownLevel, bool reused, const LevelMetaData&) override {
        SendLevel(LevelEvent::Skip, level, shownLevel, reused);
    }

    // Of all the arguments none is sent; the event carries only the theme in use when the ad is
    // shown.
    void TrackInterstitialShow(const std::string&, int, const std::string&, double, const std::string&,
                               const std::string&, const std::string&) override {
        Send(InterstitialShow, {{Theme, CurrentThemeId(_config)}});
    }
    // Only the error code is kept, and the theme is not added as it is for a shown ad.
    void TrackInterstitialFail(const std::string&, const std::string& errorCode, const std::string&) override {
        Send(InterstitialFail, {{ParameterError, errorCode}});
    }
    void TrackRewardedVideoShow(const std::string&, const std::string&) override {
        Send(RewardedVideoShow, {{Theme, CurrentThemeId(_config)}});
    }
    void TrackRewardedVideoFail(const std::string&, const std::string& errorCode, const std::string&) override {
        Send(RewardedVideoFail, {{ParameterError, errorCode}});
    }

    void TrackRate() override { Send(Rate); }
    void TrackDeeplinkOpen(const std::string& linkId) override { Send(DeeplinkOpen, {{ParameterDeeplinkId, linkId}}); }
    void TrackNotificationOpen(const std::string& messageId) override {
        Send(NotificationOpen, {{ParameterMessageId, messageId}});
    }
    // The answer is not passed on, so the event says that a permission result came in but not
    // which one.
    void TrackNotificationPermission(bool) override { Send(NotificationPermission); }
    void TrackSessionStart() override { Send(SessionStart); }
    void TrackSessionEnd(int duration) override { Send(SessionEnd, {{Duration, duration}}); }
    // The same constant serves as the event name and as the key of its one parameter.
    void TrackXpromo(const XpromoEntry& entry) override { Send(Xpromo, {{Xpromo, entry.Name}}); }

private:
    static void Send(std::string_view name, sdk::Parameters values = {}) {
        sdk::IEngineAnalytics::Instance().SendCustomEvent(name, std::move(values));
    }

    // Puts the shown level and the reused flag in front of the caller's extra values, so every
    // level event begins with the same two. The list is taken by value because it is changed here
    // and then moved on.
    static void SendLevel(LevelEvent event, int level, int shownLevel, bool reused, sdk::Parameters more = {}) {
        more.insert(more.begin(), {{LevelParamShownLevel, shownLevel}, {LevelParamReused, reused}});
        sdk::IEngineAnalytics::Instance().SendLevelEvent(event, level, std::move(more));
    }

    ConfigContext& _config;
};

}  // namespace

std::unique_ptr<ITracker> CreateEngineTracker(Contexts& contexts) {
    return std::make_unique<EngineTracker>(contexts.config);
}

}  // namespace halvane
