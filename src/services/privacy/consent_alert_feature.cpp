#include "services/privacy/consent_alert_feature.h"

#include "contexts/contexts.h"
#include "services/tracking/tracking_systems.h"
#include "util/logging/logger.h"

namespace halvane {

ConsentAlertFeature::ConsentAlertFeature(Contexts& contexts) {
    AppContext& app = contexts.app;
    AddTrackConsentAlertConfigSystem(*this, contexts);
    AddReactive("ShowConsentAlertOnAppStartSystem", app, AppMatcher::AllPreServicesInitialized().Added(), [&app] {
        Logger("ShowConsentAlertOnAppStartSystem").Debug("Skip Consent Alert");
        app.doInitializeServices(true);
    });
}

}  // namespace halvane
