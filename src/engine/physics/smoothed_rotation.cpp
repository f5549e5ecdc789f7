/*
 * Keeps the two rotations between which a node is drawn; they are equal at first, so enabling it
 * shows no turn.
 */
#include "engine/physics/smoothed_rotation.h"

#include "engine/math/math.h"
#include "engine/physics/physics.h"
#include "engine/scene/node.h"

namespace halvane::engine {

void SmoothedRotation::OnEnable() {
    _from = _to = GetNode().LocalRotation();
    Physics::Instance().Add(*this);
}

void SmoothedRotation::OnDisable() {
    Physics::Instance().Remove(*this);
}

void SmoothedRotation::Observe(int stepsThisFrame) {
    const Quaternion rotation = GetNode().LocalRotation();
    if (stepsThisFrame > 0) {
        _from = std::exchange(_to, rotation);
        _stepsBetween = stepsThisFrame;
    } else if (rotation != _to) {
        _from = _to = rotation;
    }
}

Quaternion SmoothedRotation::DrawnRotation(float stepFraction) const {
    const auto steps = static_cast<float>(_stepsBetween);
    // With 2 steps between and a fraction of 0.5 this is (2 - 1 + 0.5) / 2 = 0.75 of the way.
    return glm::slerp(_from, _to, (steps - 1 + stepFraction) / steps);
}

}  // namespace halvane::engine
