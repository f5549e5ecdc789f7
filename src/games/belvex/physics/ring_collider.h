// A ring's solid shape: a circle of spheres about its z axis.
#pragma once

#include "engine/physics/collider.h"

namespace halvane::belvex {

class RingCollider : public engine::Behaviour {
public:
    float BigRadius = 0;  // outer
    float SmallRadius = 0;
    int Count = 0;
    engine::PhysicsMaterial RingMaterial;

    // Each call adds a new set of spheres to the node.
    void Init();
};

}  // namespace halvane::belvex
