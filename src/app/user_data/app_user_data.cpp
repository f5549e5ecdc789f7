/*
 * Registers the systems that load the player's lasting facts into the App context. Rating and
 * vibration are stored flags, written again when they change, while the install date and the
 * PreAttUser value are settled once at initialize and then only read.
 */
#include "app/user_data/app_user_data.h"

#include "app/user_data/user_data_system.h"
#include "contexts/contexts.h"
#include "engine/storage/preferences.h"
#include "util/time/time_service.h"

namespace halvane {

void AddAppInstallUserDataSystem(ecs::Feature& feature, Contexts& contexts) {
    feature.AddInitialize("AppInstallUserDataSystem", [&] {
        constexpr std::string_view kKey = "Halvane.App.Install";
        DateTime install = LoadPreference(kKey, DateTime());
        // The default date stands for "none stored". Text that does not parse as a date gives it
        // too, and is then overwritten with the current time.
        if (install == DateTime()) {
            install = TimeService::Instance().UtcNow();
            StorePreference(kKey, install);
        }
        contexts.app.SetAppInstall(install);
    });
}

void AddAppRatingUserDataSystem(ecs::Feature& feature, Contexts& contexts) {
    AddStoredFlag(feature, "AppRatingUserDataSystem", "Halvane.AppRating.IsAppRated", contexts.app,
                  AppMatcher::AppRated(), &AppContext::isAppRated);
}

void AddVibrationUserDataSystem(ecs::Feature& feature, Contexts& contexts) {
    // Vibration is on until a stored value says otherwise.
    AddStoredFlag(feature, "VibrationUserDataSystem", "Halvane.Vibration.Enabled", contexts.app,
                  AppMatcher::VibrationEnabled(), &AppContext::isVibrationEnabled, true);
}

void AddPreAttUserDataSystem(ecs::Feature& feature, Contexts& contexts) {
    feature.AddInitialize("PreAttUserDataSystem", [&] {
        constexpr std::string_view kKey = "Halvane.IsPreAttUser";
        // Decided only while the key is absent: a first session stores false, a later one true.
        // Once written it has to stay, because the next run is no longer a first session and would
        // give the other answer.
        if (!engine::Preferences::Instance().HasKey(kKey)) StorePreference(kKey, !contexts.app.isFirstSession());
        contexts.app.SetPreAttUser(LoadPreference(kKey, false));
    });
}

}  // namespace halvane
