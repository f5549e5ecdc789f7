/*
 * Keeps the engine's analytics from starting by itself, then applies the player's consent when the
 * services are initialised.
 */
#include "services/engine_analytics/init_engine_system.h"

#include "sdk/engine_analytics/engine_analytics.h"
#include "services/privacy/consents.h"
#include "util/logging/logger.h"

namespace halvane {

// _startup is built from _app, so _app has to stay declared before it in the class.
InitEngineSystem::InitEngineSystem(Contexts& contexts)
    : ReactiveSystem(contexts.app, AppMatcher::InitializeServices().Added()),
      _app(contexts.app),
      _startup(_app, StartupBarrier::Services) {
    InitStepOne();
}

void InitEngineSystem::InitStepOne() {
    sdk::IEngineAnalytics::Instance().SetInitializeOnStartup(false);
}

void InitEngineSystem::React(const ecs::EntityList<AppEntity>&) {
    Logger("InitEngineSystem").Info("Initialize Engine");
    const bool consent = HasAnalyticsConsent(_app);
    sdk::IEngineAnalytics& analytics = sdk::IEngineAnalytics::Instance();
    // Without consent the initialisation stays held back, but the switches below are still set,
    // with tracking limited.
    if (consent) analytics.ResumeInitialization();
    analytics.SetSwitches({.Analytics = consent,
                           .DeviceStatistics = consent,
                           .LimitUserTracking = !consent,
                           .PerformanceReporting = consent});
    // Released with or without consent, or startup would go on waiting for the hold taken in
    // Initialize.
    _startup.Release();
}

}  // namespace halvane
