// A local-notifications library: shows messages outside the app's window, each at its time.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/date_time.h"

namespace halvane::sdk {

enum class NotificationStyle { None = 0, NoSound = 2, Default = 3, Popup = 4 };
enum class NotificationPrivacy { Secret = -1, Private = 0, Public = 1 };

struct NotificationChannel {
    std::string Id;
    std::string Name;
    std::string Description;
    bool ShowsBadge = true;
    bool ShowsLights = false;
    bool Vibrates = true;
    bool HighPriority = false;
    NotificationStyle Style = NotificationStyle::Popup;
    NotificationPrivacy Privacy = NotificationPrivacy::Public;
    std::vector<std::int64_t> VibrationPattern{};  // milliseconds
};

struct Notification {
    int Id = 0;
    std::string Title{};
    std::string Subtitle{};
    std::string Body{};
    std::string SmallIcon{};
    std::string LargeIcon{};
    DateTime DeliveryTime{};  // local
};

class INotificationManager {
public:
    using Event = std::function<void(const Notification&)>;

    virtual ~INotificationManager() = default;

    // On the main thread. A notification expires when it could not be shown anywhere near its time.
    Event Delivered;
    Event Expired;

    virtual void Initialize(std::vector<NotificationChannel> channels) = 0;

    // With a new id.
    virtual Notification CreateNotification() = 0;
    // Replaces a waiting one of the same id.
    virtual void ScheduleNotification(Notification notification) = 0;

    // Cancelling is for those that still wait, dismissing for those that have been shown.
    virtual void CancelNotification(int id) = 0;
    virtual void CancelAllNotifications() = 0;
    virtual void DismissNotification(int id) = 0;
    virtual void DismissAllNotifications() = 0;
};

}  // namespace halvane::sdk
