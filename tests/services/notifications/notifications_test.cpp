/*
 * Schedules local notifications, moves the clock and checks what the platform shows, what is
 * reported as expired and what falls back to the log. The permission is set on the platform before
 * Start, and delivery happens while the game is stepped.
 */
#include <gmock/gmock.h>

#include "services/notifications/notification_service.h"
#include "support/app_test.h"
#include "support/tracked_events.h"
#include "util/time/time_service.h"

namespace halvane::test {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::Pair;

class NotificationsTest : public FrameworkTest {
protected:
    // Delivery is set relative to the service's own clock, which the tests advance. The returned
    // id is what a cancellation needs.
    static int Schedule(std::string title, TimeSpan delay) {
        sdk::Notification notification = NotificationService::Instance().CreateNotification();
        notification.Title = std::move(title);
        notification.Body = "Body";
        notification.DeliveryTime = TimeService::Instance().Now() + delay;
        NotificationService::Instance().ScheduleNotification(notification);
        return notification.Id;
    }
};

TEST_F(NotificationsTest, ThePermissionIsReportedAtFirstAndWhenItChanges) {
    // Four runs share one set of saves. The first and the third find a new state and report it;
    // the others find the stored one unchanged.
    for (const bool allowed : {false, false, true, true}) {
        Platform().NotificationsEnabled = allowed;
        Start();
        Step();
        // The default of -1 tells a missing entry from a stored refusal, which is 0.
        EXPECT_EQ(Saves().GetInt("Halvane.Notification.Permission", -1), allowed ? 1 : 0);
        Quit();
    }
    EXPECT_THAT(TrackedEvents(Log(), "TrackNotificationPermission"),
                ElementsAre("TrackNotificationPermission(False)", "TrackNotificationPermission(True)"));
}

TEST_F(NotificationsTest, EachComesOnceAtItsTimeUnlessCancelledOrStale) {
    Start();
    std::vector<std::string> expired;
    NotificationService::Instance().LocalNotificationExpired = [&](const auto& note) { expired.push_back(note.Title); };
    // These are scheduled out of order on purpose, since the time of delivery decides. By second 4
    // only First is due, and by second 6 Second as well. The five-hour jump leaves Stale hours
    // late, so it goes to the callback instead of the screen.
    Schedule("Stale", 1min);
    Schedule("Second", 5s);
    Schedule("First", 2s);
    NotificationService::Instance().CancelNotification(Schedule("Cancelled", 1s));

    Advance(4);
    EXPECT_THAT(Platform().Notifications, ElementsAre(Pair("First", "Body")));
    Advance(2);
    ShiftCalendar(5h);
    Step();
    EXPECT_THAT(Platform().Notifications, ElementsAre(Pair("First", "Body"), Pair("Second", "Body")));
    EXPECT_THAT(expired, ElementsAre("Stale"));
}

TEST_F(NotificationsTest, WithoutDesktopNotificationsItGoesToTheLog) {
    Platform().NotificationsEnabled = false;
    Start();
    Schedule("Title", 0s);
    Step();
    EXPECT_THAT(Log().Lines(), testing::Contains("Notification \"Title\": Body"));
}

}  // namespace
}  // namespace halvane::test
