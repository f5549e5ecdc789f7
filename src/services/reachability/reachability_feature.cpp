/*
 * Puts two independent results into the app context. The probing service is created at
 * initialization and started once all services are up, while the device's own status is polled on
 * each execute.
 */
#include "services/reachability/reachability_feature.h"

#include "app/config/app_config.h"
#include "engine/platform/device.h"
#include "services/reachability/reachability_service.h"
#include "services/tracking/tracking_systems.h"

namespace halvane {
namespace {

class ReachabilitySystem final : public ecs::ReactiveSystem<AppEntity> {
public:
    explicit ReachabilitySystem(Contexts& contexts)
        : ReactiveSystem(contexts.app, AppMatcher::AllServicesInitialized().Added()), _contexts(contexts) {}

    // Creating the service already sets the app's `Reachability` to None, so the component exists
    // even when probing is never started.
    void Initialize() override { _service.emplace(_contexts); }

private:
    void React(const ecs::EntityList<AppEntity>&) override {
        if (_contexts.config.app().UseReachability) _service->StartCheckingReachability();
    }

    Contexts& _contexts;
    std::optional<ReachabilityService> _service;
};

}  // namespace

ReachabilityFeature::ReachabilityFeature(Contexts& contexts) {
    Add<ReachabilitySystem>(contexts);
    AddExecute("NetworkStatusSystem", [&app = contexts.app] {
        const NetworkReachability status = engine::Device::Instance().Reachability();
        // Writes on the first run and then only on a change, so an unchanged status triggers no
        // reactions.
        if (!app.hasNetworkStatus() || app.networkStatus().Value != status) app.ReplaceNetworkStatus(status);
    });
    AddTrackNetworkStatusSystem(*this, contexts);
}

}  // namespace halvane
