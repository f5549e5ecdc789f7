// The one way in for analytics events: fans each out to every tracker.
#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

#include "contexts/fwd.h"
#include "engine/scene/routine.h"
#include "services/tracking/tracker.h"

namespace halvane {

// Without consent events are dropped, not kept. The level events take levels counted from 0 and pass them on counted
// from 1; the skin and tutorial events pass theirs on as it is.
class TrackingService : public Service<TrackingService>, public Trackable {
public:
    using Trackers = std::vector<std::unique_ptr<ITracker>>;

    // Takes over the trackers. Consent starts out false, so events sent before
    // SetGdprConsent(true) reach none of them.
    TrackingService(Contexts& contexts, Trackers trackers) : _contexts(contexts), _trackers(std::move(trackers)) {}

    // Acts from the next event on. Track and TrackAndRun both read the flag at the moment of the
    // call.
    void SetGdprConsent(bool consent) { _consent = consent; }
    // The ad service's advertising identifier, for click addresses. Empty while there is none.
    void SetAdvertisingId(std::string id) { _advertisingId = std::move(id); }

    // Like most methods here, it names the ITracker event and leaves the consent check, the loop
    // and the error handling to Send and Track.
    void TrackCurrencyReceived(const std::string& trigger, int amount, int balance) {
        Send(&ITracker::TrackCurrencyReceived, trigger, amount, balance);
    }

    // The tracker's event is called TrackCompleteAllLevels. Level 9 here arrives there as 10.
    void TrackAllLevelsCompleted(int level, bool reused) { Send(&ITracker::TrackCompleteAllLevels, level + 1, reused); }
    // Both numbers are raised, so the caller must pass the shown level counted from 0 too. One
    // already counted from 1 would be reported one too high.
    void TrackLevelStart(int level, int shownLevel, bool reused) {
        Send(&ITracker::TrackLevelStart, level + 1, shownLevel + 1, reused);
    }
    // The data goes on by reference and unchanged; only the two level numbers are adjusted.
    void TrackLevelComplete(int level, int shownLevel, bool reused, const LevelMetaData& data) {
        Send(&ITracker::TrackLevelComplete, level + 1, shownLevel + 1, reused, data);
    }
    void TrackLevelRetry(int level, int shownLevel, bool reused, const LevelMetaData& data) {
        Send(&ITracker::TrackLevelRetry, level + 1, shownLevel + 1, reused, data);
    }
    void TrackLevelFail(int level, int shownLevel, bool reused, const LevelMetaData& data) {
        Send(&ITracker::TrackLevelFail, level + 1, shownLevel + 1, reused, data);
    }
    // Has no LevelMetaData to pass, as a hint comes while the level is still being played.
    void TrackLevelHint(int level, int shownLevel, bool reused) {
        Send(&ITracker::TrackLevelHint, level + 1, shownLevel + 1, reused);
    }
    void TrackLevelSkip(int level, int shownLevel, bool reused, const LevelMetaData& data) {
        Send(&ITracker::TrackLevelSkip, level + 1, shownLevel + 1, reused, data);
    }

    // No one is added here, so the number reported is exactly the one given.
    void TrackSkinUnlocked(const std::string& skinType, const std::string& skinId, int level) {
        Send(&ITracker::TrackSkinUnlocked, skinType, skinId, level);
    }
    void TrackSkinSelected(const std::string& skinType, const std::string& skinId, int level) {
        Send(&ITracker::TrackSkinSelected, skinType, skinId, level);
    }
    void TrackSkinSelectorButton() { Send(&ITracker::TrackSkinSelectorButton); }
    // Reaches the trackers as TrackInstagramSkin, without the word Button.
    void TrackInstagramSkinButton() { Send(&ITracker::TrackInstagramSkin); }

    // Takes no total: it is worked out from the stored count. Call it once for each ad shown and
    // before that count is raised, or a milestone may be missed or sent twice.
    void TrackInterstitialShow(const std::string& trigger, const std::string& funnel, double revenue,
                               const std::string& country, const std::string& network, const std::string& adUnitId);
    void TrackInterstitialClick(const std::string& trigger, const std::string& funnel) {
        Send(&ITracker::TrackInterstitialClick, trigger, funnel);
    }
    // Trigger, error code and funnel are all strings, so only their order tells them apart.
    void TrackInterstitialFail(const std::string& trigger, const std::string& errorCode, const std::string& funnel) {
        Send(&ITracker::TrackInterstitialFail, trigger, errorCode, funnel);
    }
    void TrackBannerClick(const std::string& trigger, const std::string& funnel) {
        Send(&ITracker::TrackBannerClick, trigger, funnel);
    }
    void TrackRewardedVideoShow(const std::string& trigger, const std::string& funnel) {
        Send(&ITracker::TrackRewardedVideoShow, trigger, funnel);
    }
    // Takes no total either, and relies on the same order: first this call, then the raised count.
    void TrackRewardedVideoComplete(const std::string& trigger, const std::string& funnel, double revenue,
                                    const std::string& country, const std::string& network,
                                    const std::string& adUnitId);
    void TrackRewardedVideoClick(const std::string& trigger, const std::string& funnel) {
        Send(&ITracker::TrackRewardedVideoClick, trigger, funnel);
    }
    void TrackRewardedVideoFail(const std::string& trigger, const std::string& errorCode, const std::string& funnel) {
        Send(&ITracker::TrackRewardedVideoFail, trigger, errorCode, funnel);
    }

    void TrackRate() { Send(&ITracker::TrackRate); }
    void TrackConsentAlertConfig() { Send(&ITracker::TrackConsentAlertConfig); }
    void TrackPreConsentAlertShow(const std::string& trigger) { Send(&ITracker::TrackPreConsentAlertShow, trigger); }
    void TrackPreConsentAlertOk(const std::string& trigger) { Send(&ITracker::TrackPreConsentAlertOk, trigger); }
    void TrackPreConsentAlertCancel(const std::string& trigger) {
        Send(&ITracker::TrackPreConsentAlertCancel, trigger);
    }
    void TrackPreConsentAlertLater(const std::string& trigger) { Send(&ITracker::TrackPreConsentAlertLater, trigger); }
    void TrackConsentAlertShow(const std::string& trigger) { Send(&ITracker::TrackConsentAlertShow, trigger); }
    void TrackConsentAlertOk(const std::string& trigger) { Send(&ITracker::TrackConsentAlertOk, trigger); }
    void TrackConsentAlertCancel(const std::string& trigger) { Send(&ITracker::TrackConsentAlertCancel, trigger); }

    void TrackDeeplinkOpen(const std::string& linkId) { Send(&ITracker::TrackDeeplinkOpen, linkId); }
    void TrackNotificationOpen(const std::string& messageId) { Send(&ITracker::TrackNotificationOpen, messageId); }
    // Passes the consent check like the other events, so after SetGdprConsent(false) it reaches no
    // tracker. Send it while consent still stands.
    void TrackGdprOptOut(bool advertising, bool analytics) { Send(&ITracker::TrackGdprOptOut, advertising, analytics); }
    void TrackScreen(const std::string& game, const std::string& screen) { Send(&ITracker::TrackScreen, game, screen); }
    void TrackNotificationPermission(bool granted) { Send(&ITracker::TrackNotificationPermission, granted); }
    void TrackTrackingAuthorizationStatus(TrackingAuthorizationStatus status) {
        Send(&ITracker::TrackTrackingAuthorizationStatus, status);
    }
    // The prediction is only lent to the trackers for the length of the call.
    void TrackConversionValue(const LtvPredictionResponse& prediction, bool updateConversionValue, int timeSinceInstall,
                              const std::string& countryCode, const std::string& apiVersion) {
        Send(&ITracker::TrackConversionValue, prediction, updateConversionValue, timeSinceInstall, countryCode,
             apiVersion);
    }
    void TrackLtv(double ltv) { Send(&ITracker::TrackLtv, ltv); }

    void TrackNetworkStatus(NetworkReachability status) { Send(&ITracker::TrackNetworkStatus, status); }
    void TrackSafeArea(const std::string& debugString) { Send(&ITracker::TrackSafeArea, debugString); }
    void TrackSessionStart() { Send(&ITracker::TrackSessionStart); }
    // Spelled with a capital K, unlike the event it sends, so a search for TrackSessionEnd in
    // matching case does not find it.
    void TracKSessionEnd(int duration) { Send(&ITracker::TrackSessionEnd, duration); }
    // Without a value the trackers get an empty string, which by the contract of ITracker means an
    // absent text.
    void TrackButtonClicked(const std::string& button, const std::string& value = {}) {
        Send(&ITracker::TrackButtonClicked, button, value);
    }
    // Also reports the click to the attribution service, and calls back when that is over.
    void TrackXpromo(const XpromoEntry& entry, std::function<void()> onComplete);
    // Unlike the level events, sends the level without adding one.
    void TrackTutorialComplete(int level) { Send(&ITracker::TrackTutorialComplete, level); }

    // Runs the call on every tracker in order. One that throws is logged and skipped.
    void Track(const std::function<void(ITracker&)>& call);

    // Requests the address, given one and consent, then calls back whatever the outcome. The callback may be empty.
    void TrackAndRun(std::string url, std::function<void()> onComplete);
    // Static, and so without access to the members: what it needs comes in by value and is kept in
    // the coroutine's frame. Consent is checked once, before it starts.
    static engine::Routine SilentTrackAndRun(std::string url, std::function<void()> onComplete);
    // Empty while no click-tracking address is configured.
    std::string BuildAttributedXpromoUrl(const std::string& tracker) const;

    // Throws std::logic_error unless exactly one tracker is a T.
    template <class T>
    T& GetTracker() const {
        // Gathers all matches rather than stopping at the first, so that two trackers of one type
        // are noticed. The cast also accepts classes derived from T.
        std::vector<T*> matches;
        for (const auto& tracker : _trackers) {
            if (auto* match = dynamic_cast<T*>(tracker.get())) matches.push_back(match);
        }
        // Both none and several end here. With trackers A, B and B, asking for A succeeds, while
        // asking for B throws.
        if (matches.size() != 1)
            throw std::logic_error(std::string("Not exactly one tracker is a ") + typeid(T).name());
        // The service keeps ownership, so the reference must not be used after the service is
        // gone.
        return *matches.front();
    }

private:
    // Operation is a pointer to an ITracker member, and calling through it still picks the
    // tracker's override. A tracker without one runs the empty body.
    template <class Operation, class... Arguments>
    void Send(Operation operation, const Arguments&... arguments) {
        // Capturing by reference is enough because Track makes its calls before it returns. The
        // arguments are const and not forwarded, so a tracker cannot move from them and leave the
        // next one with an empty value.
        Track([&](ITracker& tracker) { (tracker.*operation)(arguments...); });
    }

    // Held by reference, so the contexts have to outlive the service. They supply the ad counts,
    // the click address and the completed levels.
    Contexts& _contexts;
    // Const, so the list stays as it was built, and a reference from GetTracker holds for as long
    // as the service does.
    const Trackers _trackers;
    std::string _advertisingId;
    // False until SetGdprConsent says otherwise. It gates the events as well as the click
    // requests.
    bool _consent = false;
};

}  // namespace halvane
