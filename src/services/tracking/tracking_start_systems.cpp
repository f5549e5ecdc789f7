#include "services/tracking/tracking_start_systems.h"

#include "services/tracking/debug_tracker.h"
#include "services/tracking/tracking_service.h"

namespace halvane {

InitTrackingSystem::InitTrackingSystem(Contexts& contexts) : _contexts(contexts) {}

InitTrackingSystem::~InitTrackingSystem() = default;

void InitTrackingSystem::Initialize() {
    // In the order in which they hear each event.
    TrackingService::Trackers trackers;
    trackers.push_back(CreateDebugTracker(_contexts));
    _service = std::make_unique<TrackingService>(_contexts, std::move(trackers));
}

TrackingConsentSystem::TrackingConsentSystem(Contexts& contexts)
    : ReactiveSystem(contexts.app, AppMatcher::AllServicesInitialized().Added()), _app(contexts.app) {}

void TrackingConsentSystem::React(const ecs::EntityList<AppEntity>&) {
    const bool optedOut = _app.hasGdprAnalytics() && _app.gdprAnalytics().Value == GdprStatus::OptOut;
    TrackingService::Instance().SetGdprConsent(!optedOut);
}

}  // namespace halvane
