// The part of the ad service that paces, shows and counts interstitials and rewarded videos.
#include "app/config/app_config.h"
#include "engine/tween/tween.h"
#include "services/ads/ad_service.h"
#include "ui/theme/theme_config.h"
#include "ui/views/view_factories.h"
#include "util/main_thread_dispatcher.h"
#include "util/math/integers.h"
#include "util/strings.h"
#include "util/time/time_service.h"

namespace halvane {
namespace {

constexpr const char* kNoAdsPopup = "NoAdsPopup";

// Calling an empty std::function throws, so optional callbacks go through here.
template <class... Arguments>
void CallIfSet(const std::function<void(Arguments...)>& callback, Arguments... arguments) {
    if (callback) callback(arguments...);
}

}  // namespace

// Tells whether an interstitial could be shown at all. Pacing and blockers are left to
// IsInterstitialDue, so true here does not promise an ad.
bool AdService::ShouldShowInterstitial() const {
    return !_app.areAdsDisabled() && _adProvider->IsInterstitialReady();
}

bool AdService::IsInterstitialDue() const {
    const IAppConfig& config = _contexts.config.app();
    const double elapsed = TotalSeconds(TimeService::Instance().UtcNow() - _app.lastInterstitial().Value);
    // Either enough skips or enough time will do, but a blocker overrules both. With AdFreeSkips
    // at 3 and AdFreeSeconds at 60, calls made 10 seconds apart after a restart are skipped at 10,
    // 20 and 30 seconds, and the one at 40 is due by its skips.
    return (_app.skippedInterstitial().Value >= config.AdFreeSkips || elapsed >= config.AdFreeSeconds) &&
           !_app.areAdsBlocked();
}

void AdService::ShowInterstitial(const std::string& trigger, Callback onComplete) {
    // These requests go straight on and do not count as skipped.
    if (!ShouldShowInterstitial() || IsAdRunning()) return CallIfSet(onComplete);
    if (!IsInterstitialDue()) {
        const int skipped = _app.skippedInterstitial().Value;
        kLogger.Debug("ShowInterstitial - skip {}", skipped);
        // A request held back by a blocker also arrives here and counts, so an interstitial may be
        // due as soon as the blocker is gone.
        _app.ReplaceSkippedInterstitial(skipped + 1);
        return CallIfSet(onComplete);
    }

    kLogger.Debug("ShowInterstitial");
    RunInterstitial(trigger, [this, onComplete = std::move(onComplete)](Outcome outcome) {
        kLogger.Debug("ShowInterstitial - onComplete");
        // A failed show changes neither the count nor the pacing, so the next request is still
        // due.
        if (outcome == Outcome::Completed) {
            CountInterstitial();
            // Reads the time that CountInterstitial has just stored, so the two calls must keep
            // this order.
            RestartPacing(_app.interstitial().Value);
        }
        CallIfSet(onComplete);
    });
}

void AdService::ForceShowInterstitial(const std::string& trigger, Callback onComplete) {
    if (!ShouldShowInterstitial() || IsAdRunning()) return CallIfSet(onComplete);

    kLogger.Debug("ForceShowInterstitial");
    RunInterstitial(trigger, [this, onComplete = std::move(onComplete)](Outcome outcome) {
        kLogger.Debug("Interstitial - onComplete");
        // Counted like a paced one, but without RestartPacing, so the wait for the next paced
        // interstitial goes on unchanged.
        if (outcome == Outcome::Completed) CountInterstitial();
        CallIfSet(onComplete);
    });
}

void AdService::ShowRewardedVideo(const std::string& trigger, std::function<void(bool)> onRewardedVideo,
                                  Callback onRewardedVideoFailed) {
    // A second request during an ad fails without the popup, which is kept for the case where no
    // video could be shown.
    if (IsAdRunning()) return CallIfSet(onRewardedVideoFailed);

    // Shared by the two ways to fail: no video ready now, or a failure that the provider reports
    // later. The popup is created before the caller's callback runs.
    const auto fail = [this, onRewardedVideoFailed = std::move(onRewardedVideoFailed)](std::string_view reason) {
        kLogger.Debug("ShowRewardedVideo - {}", reason);
        CreateGamePopup(_contexts.game, kNoAdsPopup);
        CallIfSet(onRewardedVideoFailed);
    };
    if (!_adProvider->IsRewardedVideoReady()) return fail("not ready");

    kLogger.Debug("ShowRewardedVideo");
    const auto show = [this, trigger](const OutcomeHandler& report) {
        _adProvider->ShowRewardedVideo(
            trigger, [report](bool rewarded) { report(rewarded ? Outcome::Completed : Outcome::ClosedEarly); },
            [report] { report(Outcome::Failed); });
    };
    // The three outcomes part here: a failure goes to the popup, while a completed video and one
    // closed early both reach onRewardedVideo, with true and false.
    RunAd(show, [this, fail, onRewardedVideo = std::move(onRewardedVideo)](Outcome outcome) {
        if (outcome == Outcome::Failed) return fail("fail");
        const bool rewarded = outcome == Outcome::Completed;
        kLogger.Debug("OnRewardedVideo - {}", BoolText(rewarded));
        if (rewarded) {
            CountRewardedVideo();
            // A watched video also restarts the interstitials' pacing, so the player gets a fresh
            // ad-free time. One closed early does not.
            RestartPacing(_app.rewardedVideo().Value);
        }
        CallIfSet(onRewardedVideo, rewarded);
    });
}

void AdService::RunInterstitial(const std::string& trigger, OutcomeHandler onOutcome) {
    const auto show = [this, trigger](const OutcomeHandler& report) {
        // The provider knows only shown or not shown here, so an interstitial does not end as
        // ClosedEarly.
        _adProvider->ShowInterstitial(trigger,
                                      [report](bool shown) { report(shown ? Outcome::Completed : Outcome::Failed); });
    };
    RunAd(show, std::move(onOutcome));
}

// Whatever the provider reports, from whichever thread and however often, `onOutcome` runs once on the main thread.
void AdService::RunAd(std::function<void(OutcomeHandler)> show, OutcomeHandler onOutcome) {
    // Copies of this function share one pending handler through the shared pointer. If a provider
    // reports a close and then a failure, the first takes the handler out and the second finds it
    // empty and returns.
    const OutcomeHandler settle =
        Bind([this, pending = std::make_shared<OutcomeHandler>(std::move(onOutcome))](Outcome outcome) {
            const OutcomeHandler handler = std::exchange(*pending, {});
            if (!handler) return;
            // The ad state ends before the handler runs, so a handler that asks for another ad is
            // not turned away by IsAdRunning.
            LeaveAdState();
            handler(outcome);
        });
    // May run on a provider's thread, so it only queues the outcome. The dispatcher is captured
    // beforehand, which spares that thread from reading the app context.
    const OutcomeHandler report = [dispatcher = _app.mainThreadDispatcher().Value, settle](Outcome outcome) {
        dispatcher->Queue([settle, outcome] { settle(outcome); });
    };

    // Entered before the fade, so IsAdRunning already turns away a second request while the screen
    // is being covered.
    EnterAdState();
    const float fadeIn = _contexts.config.theme().AsyncLoadingFadeInDuration;
    // The ad waits until the loading cover has faded in. With a duration of 0 the provider is
    // called at once.
    if (fadeIn > 0) {
        engine::DelayedCall(*this, fadeIn, [show = std::move(show), report] { show(report); }).SetUnscaled();
    } else {
        show(report);
    }
}

void AdService::EnterAdState() {
    // The flag comes first, since the lines below set properties on the entity that it brings into
    // being.
    _app.isAsyncLoading(true);
    _app.asyncLoadingEntity()->isCancelable(true);
    _app.asyncLoadingEntity()->isAsyncLoadingFadeIn(true);
    _app.isShowingAd(true);
    _app.showingAdEntity()->isDestroyed(false);  // when the last ad ended in this very frame
}

void AdService::LeaveAdState() {
    _app.isAsyncLoading(false);
    // The entity is only marked for destruction, so isShowingAd may hold a little longer.
    // IsAdRunning therefore also checks isAsyncLoading, which is cleared above.
    if (AppEntity* const showing = _app.showingAdEntity()) showing->isDestroyed(true);
}

// Resets both measures that IsInterstitialDue looks at. The moment may lie in the future, which
// lengthens the wait by that much.
void AdService::RestartPacing(DateTime from) {
    _app.ReplaceLastInterstitial(from);
    _app.ReplaceSkippedInterstitial(0);
}

void AdService::CountInterstitial() {
    // Stored first because ShowInterstitial passes this very time to RestartPacing.
    _app.ReplaceInterstitial(TimeService::Instance().UtcNow());
    // At the largest value the total stays put instead of overflowing.
    _app.ReplaceTotalInterstitials(SaturatingAdd(_app.totalInterstitials().Value, 1));
    // During the first session the overall total is copied, not counted separately; later sessions
    // leave the copy as it was.
    if (_app.isFirstSession()) _app.ReplaceTotalInterstitialsFirstSession(_app.totalInterstitials().Value);
}

// The counterpart of CountInterstitial for videos, with its own time and totals. ShowRewardedVideo
// calls it only for a completed video and then reads the stored time.
void AdService::CountRewardedVideo() {
    _app.ReplaceRewardedVideo(TimeService::Instance().UtcNow());
    _app.ReplaceTotalRewardedVideos(SaturatingAdd(_app.totalRewardedVideos().Value, 1));
    if (_app.isFirstSession()) _app.ReplaceTotalRewardedVideosFirstSession(_app.totalRewardedVideos().Value);
}

}  // namespace halvane
