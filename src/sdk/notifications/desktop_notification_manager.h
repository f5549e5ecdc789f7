// Local notifications as desktop notifications, or as lines in the log where the desktop has none.
#pragma once

#include "engine/scene/behaviour.h"
#include "sdk/notifications/notification_manager.h"

namespace halvane::sdk {

// It delivers only while the program runs its frames. The desktop takes its own bubbles down, so dismissing only drops
// a notification from Shown().
class DesktopNotificationManager final : public engine::Behaviour, public INotificationManager {
public:
    const std::vector<NotificationChannel>& Channels() const { return _channels; }
    const std::vector<Notification>& Shown() const { return _shown; }

    void Initialize(std::vector<NotificationChannel> channels) override { _channels = std::move(channels); }
    Notification CreateNotification() override { return {.Id = ++_lastId}; }
    void ScheduleNotification(Notification notification) override;
    void CancelNotification(int id) override;
    void CancelAllNotifications() override { _waiting.clear(); }
    void DismissNotification(int id) override;
    void DismissAllNotifications() override { _shown.clear(); }

private:
    void Update() override;
    void Deliver(const Notification& notification);

    std::vector<NotificationChannel> _channels;
    std::vector<Notification> _waiting;  // soonest first
    std::vector<Notification> _shown;
    int _lastId = 0;
};

}  // namespace halvane::sdk
