/*
 * Posts the request for a prediction and repeats it after failures with growing waits, while the
 * tracking methods answer on the spot. The JSON is built once, so each attempt sends the same
 * text. `Send` schedules itself again and carries the state of the attempts in its parameters, so
 * requests running side by side do not disturb each other's count.
 */
#include "services/privacy/privacy_service.h"

#include "contexts/contexts.h"
#include "engine/log/log.h"
#include "engine/tween/tween.h"
#include "services/lifetime_value/ltv_prediction.h"

namespace halvane {
namespace {

// Seconds; the wait doubles after each failure.
constexpr int kFirstRetryDelay = 3;
constexpr int kLastRetryDelay = 12;

}  // namespace

void PrivacyService::SendLtvPredictionRequest(const Completion& onComplete) {
    Send(BuildLtvPredictionRequest(_contexts).Write(), onComplete, kFirstRetryDelay, {});
}

// The callback runs before this method returns, so callers must be ready for the answer at once.
void PrivacyService::RequestTrackingAuthorization(
    const std::function<void(TrackingAuthorizationStatus)>& onStatus) const {
    engine::LogInfo("RequestTrackingAuthorization");
    onStatus(GetTrackingAuthorizationStatus());
}

void PrivacyService::UpdateConversionValue(int conversionValue) const {
    engine::LogInfo("UpdateConversionValue {}", conversionValue);
}

void PrivacyService::Send(const std::string& json, const Completion& onComplete, int retryDelay,
                          const WebResponse& lastFailure) {
    // Delays of 3, 6 and 12 each allow an attempt. After the third failure and its wait of 12
    // seconds the delay is 24, and the failure carried along is handed over.
    if (retryDelay > kLastRetryDelay) return onComplete(lastFailure);

    const auto build = [&json](engine::WebRequest& request) {
        request.SetJsonBody(json);
        request.KeepsResponseBody = true;
    };
    // Captures copies, since the references passed to this call may be gone when the answer or the
    // retry comes.
    const auto onResponse = [=, this](const WebResponse& response) {
        if (response.Success) return onComplete(response);
        const auto retry = [=, this] { Send(json, onComplete, retryDelay * 2, response); };
        engine::DelayedCall(*this, static_cast<float>(retryDelay), retry).SetUnscaled();
    };
    WebRequestHelper::SendWebRequest(BuildLtvPredictionUrl(_contexts.config.app()), "POST", build, Bind(onResponse));
}

}  // namespace halvane
