#include "app/session/session_feature.h"

#include <cmath>

#include "app/user_data/user_data_system.h"
#include "contexts/contexts.h"
#include "engine/storage/preferences.h"
#include "services/tracking/tracking_service.h"
#include "util/math/integers.h"
#include "util/time/time_service.h"

namespace halvane {
namespace {

void StartSession(AppContext& app) {
    if (app.hasSessionStart()) app.ReplaceLastSessionStart(app.sessionStart().Value);
    app.ReplaceSessionStart(TimeService::Instance().UtcNow());
    TrackingService::Instance().TrackSessionStart();
}

void EndOrStartSession(AppContext& app) {
    if (app.isAppPaused()) {
        const TimeSpan length = TimeService::Instance().UtcNow() - app.sessionStart().Value;
        TrackingService::Instance().TracKSessionEnd(static_cast<int>(TotalSeconds(length)));
    } else {
        app.isFirstSession(false);
        StartSession(app);
    }
}

// Within a second the totals are edited in place, so that they are stored once a second and not once a frame.
// After some hours a frame is too short for a float to count, so `uncounted` carries over what was rounded away.
void CountFrame(AppContext& app, float& uncounted) {
    if (app.isAppPaused()) return;
    const float before = app.totalSessionLength().Value;
    uncounted += TimeService::Instance().DeltaTime();
    const float total = before + uncounted;
    uncounted -= total - before;
    if (std::trunc(total) == std::trunc(before)) {
        app.totalSessionLength().Value = total;
        if (app.isFirstSession()) app.totalSessionLengthFirstSession().Value = total;
    } else {
        app.ReplaceTotalSessionLength(total);
        if (app.isFirstSession()) app.ReplaceTotalSessionLengthFirstSession(total);
    }
}

}  // namespace

SessionFeature::SessionFeature(Contexts& contexts) {
    AppContext& app = contexts.app;
    AddUserData(app);
    AddReactive("StartInitialSessionSystem", app, AppMatcher::AllServicesInitialized().Added(),
                [&] { StartSession(app); });
    // An ad that takes the player out of the app neither ends a session nor starts one.
    AddReactive("SessionSystem", app, AppMatcher::AppPaused().AddedOrRemoved(), [&] {
        EndOrStartSession(app);
    }).Where([&](AppEntity&) { return app.hasSessionStart() && !app.isShowingAd(); });
    AddReactive("TotalSessionsSystem", app, AppMatcher::SessionStart().Added(),
                [&] { app.ReplaceTotalSessions(SaturatingAdd(app.totalSessions().Value, 1)); });
    AddExecute("TotalSessionLengthSystem", [&app, uncounted = 0.0f]() mutable { CountFrame(app, uncounted); });
}

void SessionFeature::AddUserData(AppContext& app) {
    // Only the presence of this key counts.
    Add<UserDataSystem<AppEntity>>(
        "FirstSessionUserDataSystem", "Halvane.Session.FirstSession", app, AppMatcher::FirstSession().AddedOrRemoved(),
        [&](const std::string& key) { app.isFirstSession(!engine::Preferences::Instance().HasKey(key)); },
        [](const std::string& key) { StorePreference(key, 0); });

    // This session's start is the next run's last one.
    Add<UserDataSystem<AppEntity>>(
        "LastSessionUserDataSystem", "Halvane.Session.LastSession", app, AppMatcher::SessionStart().Added(),
        [&](const std::string& key) { app.SetLastSessionStart(LoadPreference(key, DateTime())); },
        [&](const std::string& key) {
            if (app.hasSessionStart()) StorePreference(key, app.sessionStart().Value);
        })
        .AlsoStoreAtTearDown();

    AddStoredValue(*this, "TotalSessionsUserDataSystem", "Halvane.Session.TotalSessions", app,
                   AppMatcher::TotalSessions(), &AppContext::totalSessions, &AppContext::ReplaceTotalSessions);
    AddStoredValue(*this, "TotalSessionLengthUserDataSystem", "Halvane.Session.TotalLength", app,
                   AppMatcher::TotalSessionLength(), &AppContext::totalSessionLength,
                   &AppContext::ReplaceTotalSessionLength)
        .AlsoStoreAtTearDown();
    AddStoredValue(*this, "TotalSessionLengthFirstSessionUserDataSystem", "Halvane.Session.TotalLengthFirstSession",
                   app, AppMatcher::TotalSessionLengthFirstSession(), &AppContext::totalSessionLengthFirstSession,
                   &AppContext::ReplaceTotalSessionLengthFirstSession)
        .AlsoStoreAtTearDown();
}

}  // namespace halvane
