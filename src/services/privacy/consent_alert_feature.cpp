/*
 * Answers requests to show the tracking prompt, which arrive as App entities carrying a trigger
 * and a callback. Depending on the config, a request goes straight to the authorisation prompt or
 * first through a popup that explains it. Either way the callback receives a status at the end,
 * and the steps are tracked under the request's trigger. At app start no prompt is shown, and the
 * services are told to initialise at once.
 */
#include "services/privacy/consent_alert_feature.h"

#include "app/config/app_config.h"
#include "contexts/contexts.h"
#include "services/privacy/privacy_service.h"
#include "services/tracking/tracking_service.h"
#include "services/tracking/tracking_systems.h"
#include "ui/views/view_factories.h"
#include "util/logging/logger.h"

namespace halvane {
namespace {

using Status = TrackingAuthorizationStatus;
using StatusCallback = std::function<void(Status)>;

void ShowPrompt(AppContext& app, const std::string& trigger, const StatusCallback& onComplete) {
    TrackingService::Instance().TrackConsentAlertShow(trigger);
    // The trigger and callback are captured by value, because the request they came from is
    // already gone when the answer arrives. The App context is held by reference and must outlive
    // the prompt.
    PrivacyService::Instance().RequestTrackingAuthorization([&app, trigger, onComplete](Status status) {
        TrackingService& tracking = TrackingService::Instance();
        // A status that is neither a refusal nor an authorisation is tracked as neither, but is
        // still stored and passed on.
        if (status == Status::Restricted || status == Status::Denied) tracking.TrackConsentAlertCancel(trigger);
        if (status == Status::Authorized) tracking.TrackConsentAlertOk(trigger);
        // Stored before the callback runs, so that code reading the component from there sees the
        // new status.
        app.ReplaceTrackingAuthorizationStatus(status);
        if (onComplete) onComplete(status);
    });
}

void ShowPrePopup(Contexts& contexts, const std::string& trigger, const StatusCallback& onComplete) {
    TrackingService::Instance().TrackPreConsentAlertShow(trigger);
    const auto onAnswer = [&app = contexts.app, trigger, onComplete](ConsentAlertPrePopupResult result) {
        // Allow only leads on to the real prompt, which then calls onComplete itself; returning
        // here keeps it from being called twice.
        if (result == ConsentAlertPrePopupResult::Allow) return ShowPrompt(app, trigger, onComplete);
        // For any other answer the prompt is not shown. The caller gets the current status, and
        // the component stays as it was.
        if (onComplete) onComplete(PrivacyService::Instance().GetTrackingAuthorizationStatus());
    };
    // The config picks the popup by name: a type of 2 gives "ConsentAlertPrePopup2".
    const std::string name = fmt::format("ConsentAlertPrePopup{}", contexts.config.app().ConsentAlertPopupType);
    CreateAppPopup(contexts.game, name).AddConsentAlertPrePopup(trigger, onAnswer);
}

void AnswerRequest(Contexts& contexts, AppEntity& entity) {
    // A copy, since destroying the entity takes its component along. Destroying it before anything
    // is shown means that each request is answered once.
    const auto request = entity.showConsentAlert();
    entity.Destroy();
    if (contexts.config.app().ConsentAlertShowPreConsent) {
        ShowPrePopup(contexts, request.Trigger, request.OnComplete);
    } else {
        ShowPrompt(contexts.app, request.Trigger, request.OnComplete);
    }
}

}  // namespace

ConsentAlertFeature::ConsentAlertFeature(Contexts& contexts) {
    AppContext& app = contexts.app;
    AddTrackConsentAlertConfigSystem(*this, contexts);
    AddReactive("ShowConsentAlertOnAppStartSystem", app, AppMatcher::AllPreServicesInitialized().Added(), [&app] {
        Logger("ShowConsentAlertOnAppStartSystem").Debug("Skip Consent Alert");
        // Set without waiting for an answer, as the start-up would otherwise depend on a prompt
        // that is not shown here.
        app.doInitializeServices(true);
    });
    // Where a platform that has the prompt would ask for it after `ConsentAlertLevel` levels.
    AddReactive("ShowConsentAlertAfterLevelSystem", contexts.game, GameMatcher::CompletedLevels().Added(), [] {});
    AddReactive("ShowConsentAlertSystem", app, AppMatcher::ShowConsentAlert().Added(),
                [&contexts](AppEntity& request) { AnswerRequest(contexts, request); });
}

}  // namespace halvane
