/*
 * Wraps the platform's notification manager, which lives on a scene node of its own. The
 * constructor links the manager's events to the service's own and then registers the channel; the
 * other calls go through the manager or ask the device.
 */
#include "services/notifications/notification_service.h"

#include <fmt/core.h>

#include "app/app_info.h"
#include "engine/platform/device.h"
#include "engine/scene/scene.h"
#include "sdk/notifications/desktop_notification_manager.h"

namespace halvane {

std::string NotificationService::ChannelId() {
    return fmt::format("{}.channel", AppInfo::kIdentifier);
}

NotificationService::NotificationService()
    : _manager(&engine::Scene::Instance().CreateNode("NotificationManager").Add<sdk::DesktopNotificationManager>()) {
    // Holds a reference to the service's event member and tests it at delivery, so a handler
    // assigned after construction is still called, and an empty one is skipped.
    const auto forwardTo = [this](const sdk::INotificationManager::Event& event) {
        return Bind([&event](const sdk::Notification& notification) {
            if (event) event(notification);
        });
    };
    // Set before Initialize, so that nothing it might deliver is lost.
    Manager().Delivered = forwardTo(LocalNotificationDelivered);
    Manager().Expired = forwardTo(LocalNotificationExpired);
    Manager().Initialize({{.Id = ChannelId(), .Name = ChannelName, .Description = ChannelDescription}});
}

sdk::Notification NotificationService::CreateNotification() {
    sdk::Notification notification = Manager().CreateNotification();
    notification.SmallIcon = "small";
    notification.LargeIcon = "large";
    return notification;
}

bool NotificationService::GetNotificationStatus() const {
    // Asked afresh on each call; the service keeps no copy that could go stale.
    return engine::Device::Instance().AreNotificationsEnabled();
}

}  // namespace halvane
