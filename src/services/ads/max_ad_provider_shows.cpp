// The part of the provider that shows interstitials and rewarded videos, and follows their events.
#include "contexts/contexts.h"
#include "services/ads/max_ad_provider.h"
#include "services/tracking/tracking_service.h"

namespace halvane {
namespace {

TrackingService& Tracking() {
    return TrackingService::Instance();
}

}  // namespace

// With a lifetime value of 0.50 and a revenue of 0.02, both the App context and tracking get 0.52.
// A second call for the same ad would add its revenue twice. Both callers run it before the next
// Load, while the ad info still belongs to the ad just shown.
sdk::AdInfo MaxAdProvider::CollectRevenue(const Cycle& cycle) {
    AppContext& app = _contexts.app;
    sdk::AdInfo info = _sdk->GetAdInfo(cycle.AdUnitId);
    app.ReplaceLtv(app.ltv().Value + info.Revenue);
    Tracking().TrackLtv(app.ltv().Value);
    return info;
}

void MaxAdProvider::InitializeInterstitialAds() {
    kLogger.Debug("InitializeInterstitialAds");
    sdk::AdEvents events;
    events.Loaded = [this] {
        kLogger.Debug("OnInterstitialLoadedEvent");
        // The row of failures is broken, so the next one waits the shortest time again.
        _interstitial.Retries = 0;
    };
    events.LoadFailed = [this](int error) { OnInterstitialFailed("OnInterstitialLoadFailedEvent", error); };
    events.Displayed = [this] { OnInterstitialDisplayed(); };
    // Failing to load and failing to display share one handler; the event name serves only the
    // log.
    events.DisplayFailed = [this](int error) { OnInterstitialFailed("OnInterstitialAdFailedToDisplayEvent", error); };
    events.Clicked = [this] {
        kLogger.Debug("OnInterstitialClickedEvent");
        Tracking().TrackInterstitialClick(_interstitial.Trigger, _interstitial.Funnel);
    };
    events.Hidden = [this] { OnInterstitialHidden(); };
    _sdk->Subscribe(sdk::AdFormat::Interstitial, std::move(events));
}

// onComplete gets false at once when nothing is loaded, true when the ad is closed, and false when
// it fails to display. The early exit starts no load, since the events of the cycle take care of
// that. It also calls onComplete without a test, so the callback must not be empty.
void MaxAdProvider::ShowInterstitial(const std::string& trigger, std::function<void(bool)> onComplete) {
    if (!IsInterstitialReady()) {
        kLogger.Debug("ShowInterstitial - not loaded yet");
        return onComplete(false);
    }
    kLogger.Debug("ShowInterstitial");
    // Trigger and callback are stored before Show, because the events that read them may arrive
    // while Show is still running.
    _interstitial.Trigger = trigger;
    _onInterstitialComplete = std::move(onComplete);
    _sdk->Show(sdk::AdFormat::Interstitial, _interstitial.AdUnitId);
}

void MaxAdProvider::OnInterstitialDisplayed() {
    kLogger.Debug("OnInterstitialDisplayedEvent");
    // An interstitial earns as soon as it is displayed, whereas a rewarded video is counted when
    // it closes with a reward.
    const sdk::AdInfo info = CollectRevenue(_interstitial);
    Tracking().TrackInterstitialShow(_interstitial.Trigger, _interstitial.Funnel, info.Revenue,
                                     _sdk->Configuration().CountryCode, info.NetworkName, info.AdUnitIdentifier);
}

void MaxAdProvider::OnInterstitialHidden() {
    kLogger.Debug("OnInterstitialHiddenEvent");
    // The member is emptied before the call. A callback that starts another show can then store
    // its own callback without losing it, and a repeated event finds nothing to call.
    if (const auto onComplete = std::exchange(_onInterstitialComplete, {})) onComplete(true);
    Load(_interstitial);
}

void MaxAdProvider::OnInterstitialFailed(std::string_view event, int errorCode) {
    kLogger.Debug("{}: {}", event, errorCode);
    Tracking().TrackInterstitialFail(_interstitial.Trigger, std::to_string(errorCode), _interstitial.Funnel);
    // After a failed load there is normally no show waiting, so the callback is empty and only the
    // retry follows. After a failed display the caller learns here that no ad was seen.
    if (const auto onComplete = std::exchange(_onInterstitialComplete, {})) onComplete(false);
    LoadAfterBackOff(_interstitial);
}

void MaxAdProvider::InitializeRewardedAds() {
    kLogger.Debug("InitializeRewardedAds");
    sdk::AdEvents events;
    events.Loaded = [this] {
        kLogger.Debug("OnRewardedAdLoadedEvent");
        _rewarded.Retries = 0;
        _contexts.app.isRewardedVideoAvailable(true);
    };
    events.LoadFailed = [this](int error) { OnRewardedAdFailed("OnRewardedAdLoadFailedEvent", error); };
    events.Displayed = [this] {
        kLogger.Debug("OnRewardedAdDisplayedEvent");
        // No revenue is sent with this event; it follows with the completion, once the reward has
        // been earned.
        Tracking().TrackRewardedVideoShow(_rewarded.Trigger, _rewarded.Funnel);
    };
    events.DisplayFailed = [this](int error) { OnRewardedAdFailed("OnRewardedAdFailedToDisplayEvent", error); };
    events.Clicked = [this] {
        kLogger.Debug("OnRewardedAdClickedEvent");
        Tracking().TrackRewardedVideoClick(_rewarded.Trigger, _rewarded.Funnel);
    };
    events.ReceivedReward = [this](const sdk::AdReward& reward) {
        kLogger.Debug("OnRewardedAdReceivedRewardEvent {} {}", reward.Label, reward.Amount);
        // Only makes a note; the caller is told when the ad closes. An event without a running
        // show is ignored, so the reward has to arrive before Hidden, which takes the show away.
        if (_rewardedShow) _rewardedShow->ReceivedReward = true;
    };
    events.Hidden = [this] { OnRewardedAdHidden(); };
    _sdk->Subscribe(sdk::AdFormat::Rewarded, std::move(events));
}

// Exactly one kind of callback answers a show: onRewardedVideoFailed when nothing is loaded or the
// display fails, onRewardedVideo when the video closes. Either may be empty.
void MaxAdProvider::ShowRewardedVideo(const std::string& trigger, std::function<void(bool)> onRewardedVideo,
                                      std::function<void()> onRewardedVideoFailed) {
    if (!IsRewardedVideoReady()) {
        kLogger.Debug("ShowRewardedVideo - not loaded yet");
        if (onRewardedVideoFailed) onRewardedVideoFailed();
        return;
    }
    kLogger.Debug("ShowRewardedVideo");
    _rewarded.Trigger = trigger;
    // A new RewardedShow starts with ReceivedReward false, so a reward from an earlier show can't
    // carry over. It has to be in place before Show, whose events look for it.
    _rewardedShow = RewardedShow{std::move(onRewardedVideo), std::move(onRewardedVideoFailed)};
    _sdk->Show(sdk::AdFormat::Rewarded, _rewarded.AdUnitId);
}

void MaxAdProvider::OnRewardedAdHidden() {
    kLogger.Debug("OnRewardedAdHiddenEvent");
    // Takes the show out of the member first, so that the callback may start another one and a
    // second Hidden event reports nothing.
    if (const auto show = std::exchange(_rewardedShow, {})) {
        if (show->ReceivedReward) {
            const sdk::AdInfo info = CollectRevenue(_rewarded);
            // Has to come before the Load below, which replaces the funnel that ties this event to
            // the show.
            Tracking().TrackRewardedVideoComplete(_rewarded.Trigger, _rewarded.Funnel, info.Revenue,
                                                  _sdk->Configuration().CountryCode, info.NetworkName,
                                                  info.AdUnitIdentifier);
        }
        // A video closed too early is answered as well, with false, but adds no revenue and no
        // completion event.
        if (show->OnRewardedVideo) show->OnRewardedVideo(show->ReceivedReward);
    }
    Load(_rewarded);
}

void MaxAdProvider::OnRewardedAdFailed(std::string_view event, int errorCode) {
    kLogger.Debug("{} {}", event, errorCode);
    Tracking().TrackRewardedVideoFail(_rewarded.Trigger, std::to_string(errorCode), _rewarded.Funnel);
    // A failed load has no show to answer and goes straight to the retry. After a failed display
    // only OnFailed is called, not OnRewardedVideo.
    if (const auto show = std::exchange(_rewardedShow, {}); show && show->OnFailed) show->OnFailed();
    LoadAfterBackOff(_rewarded);
}

}  // namespace halvane
