// Moves bodies under gravity and their contacts, with Bullet's rigid bodies and constraint solver.
#pragma once

#include <memory>
#include <span>

#include "engine/physics/simulation_state.h"

namespace halvane::engine {

// Remembers nothing between calls but its memory.
class Dynamics {
public:
    Dynamics();
    ~Dynamics();

    // Updates the bodies' poses and velocities, and the contacts' impulses.
    void Advance(std::span<BodyState> bodies, std::span<Contact> contacts, Vector3 gravity, float duration);

private:
    struct Solver;

    std::unique_ptr<Solver> _solver;
};

}  // namespace halvane::engine
