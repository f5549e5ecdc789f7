// One fixed step: reads the nodes, moves the bodies and writes them back.
#pragma once

#include "engine/physics/contact_finder.h"
#include "engine/physics/dynamics.h"

namespace halvane::engine {

class Simulation {
public:
    // Must come before the next Step whenever a body or a collider has come, gone or changed its shape.
    void Rebuild(std::span<RigidBody* const> bodies, std::span<Collider* const> colliders);

    // Returns the triggers that were entered.
    std::vector<TriggerEntry> Step(const Physics& physics);

    void WakeUp() { _stillSteps = 0; }

private:
    struct Overlap {
        Ref<RigidBody> Body;
        Ref<Collider> Trigger;
        bool Seen = true;  // in the current step
    };

    void ReadNodes();
    void WriteNodes();
    void NoteOverlaps(std::vector<TriggerEntry>& entered);

    std::vector<BodyState> _bodies;
    std::vector<SceneryState> _scenery;
    std::vector<Overlap> _overlaps;
    int _stillSteps = 0;
    ContactFinder _finder;
    Dynamics _dynamics;
};

}  // namespace halvane::engine
