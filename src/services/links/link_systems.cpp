#include "services/links/link_systems.h"

#include "contexts/contexts.h"
#include "services/tracking/tracking_service.h"
#include "util/logging/logger.h"
#include "util/uri.h"

namespace halvane {
namespace {

std::string IdIn(const QueryParameters& values) {
    const auto id = values.find("id");
    return id == values.end() ? std::string() : id->second;
}

}  // namespace

DynamicLinkSystems::DynamicLinkSystems(Contexts& contexts) {
    contexts.app.SetDynamicLinkSystems(this);
    AddReactive("TrackDynamicLinkSystem", contexts.app, AppMatcher::DynamicLink().Added(), [](AppEntity& entity) {
        const auto query = HttpUtility::ParseQueryString(*entity.dynamicLink().Value);
        if (!query) Logger("DynamicLinks").Warn("Tracking a link without its id: a key occurs twice");
        // The reports count a link as a notification.
        TrackingService::Instance().TrackNotificationOpen(query ? IdIn(*query) : std::string());
    });
}

NotificationSystems::NotificationSystems(Contexts& contexts) {
    contexts.app.SetNotificationSystems(this);
    AddReactive("TrackNotificationSystem", contexts.app, AppMatcher::FirebaseMessagingMessage().Added(),
                [](AppEntity& entity) {
                    TrackingService::Instance().TrackNotificationOpen(IdIn(entity.firebaseMessagingMessage().Value));
                });
}

}  // namespace halvane
