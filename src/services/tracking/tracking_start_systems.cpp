/*
 * Builds the tracking service with its trackers and later tells it whether analytics consent was
 * given. `InitTrackingSystem` owns the service, while `TrackingConsentSystem` reaches it through
 * `TrackingService::Instance()`. `Initialize` therefore has to run before `AllServicesInitialized`
 * is added.
 */
#include "services/tracking/tracking_start_systems.h"

#include "services/analytics_suite/firebase_tracker.h"
#include "services/attribution/adjust_tracker.h"
#include "services/engine_analytics/engine_tracker.h"
#include "services/privacy/consents.h"
#include "services/social/facebook_tracker.h"
#include "services/tracking/debug_tracker.h"
#include "services/tracking/tracking_service.h"

namespace halvane {

InitTrackingSystem::InitTrackingSystem(Contexts& contexts) : _contexts(contexts) {}

// Defaulted here, where `TrackingService` is a complete type: the header only declares it, and
// `std::unique_ptr` needs the full type to delete the service.
InitTrackingSystem::~InitTrackingSystem() = default;

void InitTrackingSystem::Initialize() {
    // In the order in which they hear each event.
    TrackingService::Trackers trackers;
    trackers.push_back(CreateDebugTracker(_contexts));
    trackers.push_back(CreateFacebookTracker(_contexts));
    trackers.push_back(CreateFirebaseTracker(_contexts));
    trackers.push_back(CreateAdjustTracker(_contexts));
    trackers.push_back(CreateEngineTracker(_contexts));
    _service = std::make_unique<TrackingService>(_contexts, std::move(trackers));
}

TrackingConsentSystem::TrackingConsentSystem(Contexts& contexts)
    : ReactiveSystem(contexts.app, AppMatcher::AllServicesInitialized().Added()), _app(contexts.app) {}

void TrackingConsentSystem::React(const ecs::EntityList<AppEntity>&) {
    TrackingService::Instance().SetGdprConsent(HasAnalyticsConsent(_app));
}

}  // namespace halvane
