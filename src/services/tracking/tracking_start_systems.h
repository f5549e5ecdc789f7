// Creates the tracking service, and opens it to events once the services have started.
#pragma once

#include <memory>

#include "contexts/contexts.h"

namespace halvane {

class TrackingService;

class InitTrackingSystem : public ecs::System {
public:
    explicit InitTrackingSystem(Contexts& contexts);
    ~InitTrackingSystem() override;

    void Initialize() override;

private:
    Contexts& _contexts;
    std::unique_ptr<TrackingService> _service;
};

// Consent is read once: a later change takes effect at the next start.
class TrackingConsentSystem : public ecs::ReactiveSystem<AppEntity> {
public:
    explicit TrackingConsentSystem(Contexts& contexts);

private:
    void React(const ecs::EntityList<AppEntity>&) override;

    AppContext& _app;
};

}  // namespace halvane
