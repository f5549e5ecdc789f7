/*
 * Forwards a body's enabling, disabling and waking to the shared physics instance; a velocity
 * equal to the stored one wakes nothing.
 */
#include "engine/physics/rigid_body.h"

#include "engine/physics/physics.h"

namespace halvane::engine {

void RigidBody::SetVelocity(Vector3 velocity) {
    if (std::exchange(_velocity, velocity) != velocity) WakeUp();
}

void RigidBody::WakeUp() {
    Physics::Instance().WakeUp();
}

void RigidBody::OnEnable() {
    Physics::Instance().Add(*this);
}

void RigidBody::OnDisable() {
    Physics::Instance().Remove(*this);
}

}  // namespace halvane::engine
