// Local notifications on the app's one channel, and whether the player allows them.
#pragma once

#include "engine/core/ref.h"
#include "engine/core/service.h"
#include "sdk/notifications/notification_manager.h"

namespace halvane {

class NotificationService final : public Service<NotificationService>, public Trackable {
public:
    static constexpr const char* ChannelName = "Game Channel";
    static constexpr const char* ChannelDescription = "Game Notifications";
    static std::string ChannelId();

    NotificationService();

    sdk::INotificationManager::Event LocalNotificationDelivered;
    sdk::INotificationManager::Event LocalNotificationExpired;

    sdk::INotificationManager& Manager() const { return *_manager; }

    // Fill in its texts and its time, and then schedule it.
    sdk::Notification CreateNotification();
    void ScheduleNotification(sdk::Notification notification) {
        Manager().ScheduleNotification(std::move(notification));
    }
    void DismissNotification(int notificationId) { Manager().DismissNotification(notificationId); }
    void DismissAllNotifications() { Manager().DismissAllNotifications(); }
    void CancelNotification(int notificationId) { Manager().CancelNotification(notificationId); }
    void CancelAllNotifications() { Manager().CancelAllNotifications(); }

    // Answers at once on this platform.
    void CheckPermission(const std::function<void(bool granted)>& result) const { result(GetNotificationStatus()); }
    bool GetNotificationStatus() const;

private:
    Ref<sdk::INotificationManager> _manager;  // on the node "NotificationManager"
};

}  // namespace halvane
