// Lets physics move a node.
#pragma once

#include "engine/physics/collider.h"
#include "engine/physics/pose.h"

namespace halvane::engine {

// Its shape is the solid sphere colliders on and below its node. The node always holds the pose of the last step; it
// may be moved at any time, also by moving a parent, and the body goes along and keeps its velocity in the world.
class RigidBody final : public Behaviour {
public:
    float Mass = 1;
    // The share of its speed that the body loses in a second, from 0 to 1.
    float LinearDamping = 0;
    float AngularDamping = 0.05f;
    Vector3 CenterOfMass{};  // in the node's space

    // In the world: units and radians a second.
    Vector3 Velocity() const { return _velocity; }
    Vector3 AngularVelocity() const { return _angularVelocity; }
    void SetVelocity(Vector3 velocity);

    // Steps are skipped once every body has been still for a second, until one is woken or anything is moved. Calling
    // this in every step keeps them all from ever resting.
    void WakeUp();

private:
    friend class Physics;
    friend class Simulation;

    void OnEnable() override;
    void OnDisable() override;

    Vector3 _velocity{};
    Vector3 _angularVelocity{};
    // Where it was a step ago, in its own space, so that it holds whatever happens to the node's parents.
    Pose _stepBack;
};

}  // namespace halvane::engine
