/*
 * Raises the start-up flags. Each barrier watches the group of entities that still carry its
 * pending component, and opens when that group is empty. The last flag waits for both the services
 * and the preloaded scenes.
 */
#include "app/startup/barrier_systems.h"

#include "contexts/contexts.h"

namespace halvane {

StartupBarriersFeature::StartupBarriersFeature(Contexts& contexts) {
    AppContext& app = contexts.app;
    const auto addBarrier = [&](const char* name, const auto& pending, auto open) {
        const auto check = [steps = app.GetGroup(pending), open] {
            if (steps.IsEmpty()) open();
        };
        // The check also runs at initialize, because with no step held nothing would ever be
        // removed to trigger it.
        AddReactive(name, app, pending.Removed(), check).OnInitialize(check);
    };
    addBarrier("AllPreServicesInitializedSystem", AppMatcher::PendingPreInitialization(),
               [&] { app.areAllPreServicesInitialized(true); });
    addBarrier("AllServicesInitializedSystem", AppMatcher::PendingInitialization(),
               [&] { app.areAllServicesInitialized(true); });
}

void AddAppInitializedSystem(ecs::Feature& feature, Contexts& contexts) {
    AppContext& app = contexts.app;
    feature.AddReactive("AppInitializedSystem", app,
                        {AppMatcher::AllServicesInitialized().Added(), AppMatcher::AllScenesPreloaded().Added()}, [&] {
                            // Either flag may come last, so both trigger the system and both are
                            // tested here.
                            if (app.areAllServicesInitialized() && app.areAllScenesPreloaded())
                                app.isAppInitialized(true);
                        });
}

}  // namespace halvane
