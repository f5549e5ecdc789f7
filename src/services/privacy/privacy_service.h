// The request for a lifetime-value prediction, and the platform's answers about tracking.
#pragma once

#include "contexts/fwd.h"
#include "engine/core/ref.h"
#include "engine/core/service.h"
#include "services/privacy/tracking_authorization.h"
#include "util/web/web_request_helper.h"

namespace halvane {

class PrivacyService : public Service<PrivacyService>, public Trackable {
public:
    using Completion = std::function<void(const WebResponse&)>;

    explicit PrivacyService(Contexts& contexts) : _contexts(contexts) {}

    // Makes up to three attempts, and completes with the first success or, after a last wait, the last failure.
    void SendLtvPredictionRequest(const Completion& onComplete);

    // This platform has no tracking prompt and takes no conversion value.
    TrackingAuthorizationStatus GetTrackingAuthorizationStatus() const {
        return TrackingAuthorizationStatus::Authorized;
    }
    bool TrackingAuthorizationRequired() const { return false; }
    void RequestTrackingAuthorization(const std::function<void(TrackingAuthorizationStatus)>& onStatus) const;
    void UpdateConversionValue(int conversionValue) const;

private:
    void Send(const std::string& json, const Completion& onComplete, int retryDelay, const WebResponse& lastFailure);

    Contexts& _contexts;
};

}  // namespace halvane
