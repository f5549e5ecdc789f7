/*
 * Keeps waiting notifications sorted by delivery time, so that Update need only look at the first.
 * One that is due moves to the shown list, or is reported as expired if it is more than an hour
 * late.
 */
#include "sdk/notifications/desktop_notification_manager.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/log/log.h"
#include "engine/platform/device.h"

namespace halvane::sdk {
namespace {

// After a long sleep of the program, a reminder is stale.
constexpr auto kLongestDelay = std::chrono::hours(1);

void Erase(std::vector<Notification>& notifications, int id) {
    std::erase_if(notifications, [id](const Notification& notification) { return notification.Id == id; });
}

}  // namespace

void DesktopNotificationManager::ScheduleNotification(Notification notification) {
    // Scheduling an id again replaces the one that waits, but leaves one already shown.
    CancelNotification(notification.Id);
    // A time in the past becomes now, so it is delivered soon rather than counted as late.
    notification.DeliveryTime = std::max(notification.DeliveryTime, engine::Clock::Instance().LocalNow());
    // Equal times keep the order in which they were scheduled.
    const auto place = std::ranges::upper_bound(_waiting, notification.DeliveryTime, {}, &Notification::DeliveryTime);
    _waiting.insert(place, std::move(notification));
}

void DesktopNotificationManager::CancelNotification(int id) {
    Erase(_waiting, id);
}

void DesktopNotificationManager::DismissNotification(int id) {
    Erase(_shown, id);
}

// One a frame, so that a handler may schedule and cancel freely.
void DesktopNotificationManager::Update() {
    if (_waiting.empty()) return;
    const TimeSpan delay = engine::Clock::Instance().LocalNow() - _waiting.front().DeliveryTime;
    if (delay < TimeSpan::zero()) return;

    // Taken out before any handler runs, because a handler may change _waiting.
    const Notification due = std::move(_waiting.front());
    _waiting.erase(_waiting.begin());
    // Exactly an hour late is still delivered; 61 minutes is not.
    if (delay <= kLongestDelay) {
        Deliver(due);
    } else if (Expired) {
        Expired(due);
    }
}

void DesktopNotificationManager::Deliver(const Notification& notification) {
    const std::string title = notification.Title + (notification.Subtitle.empty() ? "" : ": ") + notification.Subtitle;
    if (!engine::Device::Instance().ShowNotification(title, notification.Body)) {
        engine::LogInfo("Notification \"{}\": {}", title, notification.Body);
    }
    // Listed before the handler runs, so that it can already dismiss this notification.
    _shown.push_back(notification);
    if (Delivered) Delivered(notification);
}

}  // namespace halvane::sdk
