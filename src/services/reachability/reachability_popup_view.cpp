// "ReachabilityPopup": says that the app is offline. Only the ReachabilityService closes it.
#include "ui/builder/builder.h"

namespace halvane {
namespace {

constexpr float kRetryDuration = 1;

class ReachabilityPopupView final : public ModalUiPopup {
public:
    UiButton* RetryButton = nullptr;

    void AddListeners() override {
        RetryButton->AddClickListener(*this, [this] { Retry(); });
    }
    void RemoveListeners() override { RetryButton->RemoveAllClickListeners(); }

    void OnDestroyed(GameEntity& entity) override {
        ModalUiPopup::OnDestroyed(entity);
        _retryTween.Kill();
        _contexts->app.isAsyncLoading(false);
    }

private:
    // The probes go on by themselves, so this only shows that the app is trying.
    void Retry() {
        AppContext& app = _contexts->app;
        app.isAsyncLoading(true);
        _retryTween = engine::DelayedCall(*this, kRetryDuration, [&app] { app.isAsyncLoading(false); }).SetUnscaled();
    }

    engine::TweenSlot _retryTween;
};

void BuildReachabilityPopup(Builder& ui, ReachabilityPopupView& view) {
    ui.Popup({.Closable = false}, [&] {
        ui.Emblem("IconOffline");
        ui.Title("Reachability.Title");
        ui.Copy("Reachability.Copy");
        view.RetryButton = ui.Button("RetryButton", "Reachability.RetryButton", UiButtonStyle::Accent1);
    });
}

const ViewTemplate kReachabilityPopup("ReachabilityPopup", BuildReachabilityPopup);

}  // namespace
}  // namespace halvane
