#include "services/links/link_systems.h"

#include "contexts/contexts.h"
#include "services/tracking/tracking_service.h"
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
        if (const auto query = HttpUtility::ParseQueryString(*entity.dynamicLink().Value)) {
            TrackingService::Instance().TrackNotificationOpen(IdIn(*query));
        }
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
