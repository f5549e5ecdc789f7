// Smooth drawing for a node that is turned to an angle which changes once per fixed step.
#pragma once

#include "engine/math/types.h"
#include "engine/scene/behaviour.h"

namespace halvane::engine {

// The node is drawn between its last two rotations, in time with the bodies that it carries. The rotation may be set
// in a fixed step or later in the same frame; one that is set in a frame without a step is shown at once.
class SmoothedRotation final : public Behaviour {
private:
    friend class Physics;

    void OnEnable() override;
    void OnDisable() override;

    void Observe(int stepsThisFrame);
    Quaternion DrawnRotation(float stepFraction) const;

    Quaternion _from = kNoRotation;
    Quaternion _to = kNoRotation;
    int _stepsBetween = 1;
};

}  // namespace halvane::engine
