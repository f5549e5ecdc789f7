// The one way to an ad: paces the interstitials, covers the screen while an ad runs, and counts the ads.
//
//     AdService::Instance().ShowRewardedVideo("level_skip", Bind([this](bool rewarded) { ... }), {});
#pragma once

#include <memory>
#include <set>

#include "app/startup/pending_step.h"
#include "engine/core/service.h"
#include "services/ads/ad_provider.h"
#include "util/logging/logger.h"

namespace halvane {

// Every callback may be empty. It runs at most once, on the main thread, and either within the call or many seconds
// later: wrap it with its owner's Bind. A trigger names the occasion, for tracking.
class AdService final : public Service<AdService>,
                        public Trackable,
                        private IAnyAppInitializedListener,
                        private IAnyAppPausedListener,
                        private IAnyAppPausedRemovedListener,
                        private IAnyAdsDisabledListener,
                        private IAnyAdsDisabledRemovedListener,
                        private IAnyGameReadyListener,
                        private IAnyThemeConfigListener {
public:
    using Callback = std::function<void()>;

    // Holds the start-up until the provider, which SetConsent starts, is ready.
    AdService(Contexts& contexts, std::unique_ptr<IAdProvider> adProvider);

    const std::string& AdvertisingId() const { return _advertisingId; }
    void SetConsent();
    void SetUserId(const std::string& id) { _adProvider->SetUserId(id); }

    bool ShouldShowInterstitial() const;
    // Shows one if it is due. Either way the game goes on in `onComplete`.
    void ShowInterstitial(const std::string& trigger, Callback onComplete);
    // The same without the pacing, which it leaves as it is.
    void ForceShowInterstitial(const std::string& trigger, Callback onComplete);

    // When no video can be shown it opens "NoAdsPopup" and calls `onRewardedVideoFailed`.
    void ShowRewardedVideo(const std::string& trigger, std::function<void(bool rewarded)> onRewardedVideo,
                           Callback onRewardedVideoFailed = {});

    // Interstitials are held back while there is a blocker, which is any address.
    void Block(const void* blocker);
    void Unblock(const void* blocker);

    void ShowBanner();
    void DestroyBanner();
    void SetBannerBackgroundColor(Color color) { _adProvider->SetBannerBackgroundColor(color); }

    // This platform asks for no authorisation before an ad.
    void AssertConsentAlert(const Callback& onComplete) const;

private:
    static constexpr Logger kLogger{"AdService"};

    enum class Outcome { Completed, ClosedEarly, Failed };
    using OutcomeHandler = std::function<void(Outcome)>;

    void OnAnyAppInitialized(AppEntity& entity) override;
    void OnAnyAppPaused(AppEntity& entity) override;
    void OnAnyAppPausedRemoved(AppEntity& entity) override;
    void OnAnyAdsDisabled(AppEntity& entity) override;
    void OnAnyAdsDisabledRemoved(AppEntity& entity) override;
    void OnAnyGameReady(AppEntity& entity) override;
    void OnAnyThemeConfig(ConfigEntity& entity, const std::shared_ptr<const IThemeConfig>& value) override;

    bool IsInterstitialDue() const;
    void RestartPacing(DateTime from);
    void CountInterstitial();
    void CountRewardedVideo();

    bool IsAdRunning() const { return _app.isShowingAd() && _app.isAsyncLoading(); }
    void RunInterstitial(const std::string& trigger, OutcomeHandler onOutcome);
    void RunAd(std::function<void(OutcomeHandler report)> show, OutcomeHandler onOutcome);
    void EnterAdState();
    void LeaveAdState();

    Contexts& _contexts;
    AppContext& _app;
    const std::unique_ptr<IAdProvider> _adProvider;
    const std::string _advertisingId;
    std::set<const void*> _adBlockers;
    PendingStep _startup;
    ecs::ListenerEntity<AppEntity> _appListener;
    ecs::ListenerEntity<ConfigEntity> _configListener;
};

}  // namespace halvane
