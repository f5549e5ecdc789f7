// Probes a configured address, and holds the game behind a popup while it cannot be reached.
#pragma once

#include "contexts/contexts.h"
#include "engine/scene/routine.h"

namespace halvane {

class ReachabilityService : public Service<ReachabilityService>, public Trackable {
public:
    explicit ReachabilityService(Contexts& contexts);

    // Probes for the rest of the app's life.
    void StartCheckingReachability();

    // One probe, answered in a later frame; bind `result` to its owner.
    void IsOnline(std::function<void(bool)> result) const;

    // Each takes note of a probe, and returns the seconds to wait before the next.
    float TestedOnline();
    float TestedOffline();

private:
    engine::Routine ProbeForever();

    Contexts& _contexts;
    int _consecutiveOffline = 0;
    ecs::EntityRef<GameEntity> _popup;
    engine::RoutineHandle _probing;
};

}  // namespace halvane
