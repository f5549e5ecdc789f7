/*
 * Keeps the notification permission in a component backed by a preference, and compares it with
 * the device's setting when a session starts. The stored answer must be loaded before the first
 * check, or an unchanged permission would look new and be tracked again. The service system is
 * added first, as the check calls the notification service.
 */
#include "services/notifications/notification_feature.h"

#include "app/startup/service_system.h"
#include "app/user_data/user_data_system.h"
#include "contexts/contexts.h"
#include "engine/storage/preferences.h"
#include "services/notifications/notification_service.h"
#include "services/tracking/tracking_service.h"

namespace halvane {

NotificationFeature::NotificationFeature(Contexts& contexts) {
    AppContext& app = contexts.app;
    Add<ServiceSystem<NotificationService>>("InitializeNotificationServiceSystem");

    // Without a stored answer there is no component, so that the first one is reported whatever it is.
    Add<UserDataSystem<AppEntity>>(
        "NotificationPermissionUserDataSystem", "Halvane.Notification.Permission", app,
        AppMatcher::NotificationPermission().Added(),
        [&app](const std::string& key) {
            if (engine::Preferences::Instance().HasKey(key)) {
                app.ReplaceNotificationPermission(LoadPreference(key, false));
            }
        },
        [&app](const std::string& key) { StorePreference(key, app.notificationPermission().Value); });

    AddReactive("CheckNotificationPermissionSystem", app, AppMatcher::SessionStart().Added(), [&app] {
        NotificationService::Instance().CheckPermission([&app](bool granted) {
            // With true stored, a check that gives true does nothing, while false replaces the
            // component and is tracked once.
            if (app.hasNotificationPermission() && app.notificationPermission().Value == granted) return;
            // Replacing the component also meets the matcher of the user data system above, which
            // is how the new answer gets to the preference.
            app.ReplaceNotificationPermission(granted);
            TrackingService::Instance().TrackNotificationPermission(granted);
        });
    });
}

}  // namespace halvane
