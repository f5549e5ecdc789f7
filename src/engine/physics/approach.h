// A body as it lies and moves in the space of something else, relative to that thing.
#pragma once

#include "engine/physics/simulation_state.h"

namespace halvane::engine {

struct Approach {
    Approach(const BodyState& body, const Pose& space, float duration) {
        const Pose toSpace = space.Inverse(), pose = toSpace * body.World;
        Position = pose.Position;
        Turn = glm::mat3_cast(pose.Rotation);
        Spin = toSpace.Rotation * body.AngularVelocity * duration;
        Shift = toSpace.Rotation * body.Velocity * duration - glm::cross(Spin, Place(body.Source->CenterOfMass));
    }

    void SubtractMotionOf(const BodyState& owner, float duration) {
        const Quaternion toSpace = glm::conjugate(owner.World.Rotation);
        const Vector3 spin = toSpace * owner.AngularVelocity * duration;
        Shift -= toSpace * owner.Velocity * duration - glm::cross(spin, owner.Source->CenterOfMass);
        Spin -= spin;
    }

    Vector3 Place(Vector3 local) const { return Position + Turn * local; }
    Vector3 TravelAt(Vector3 point) const { return Shift + glm::cross(Spin, point); }

    // Whether the body can come within `gap` of a box in this space. It errs towards yes.
    bool CanReach(const BodyState& body, const Bounds& box, float gap) const {
        Vector3 reach = box.Size * 0.5f + glm::abs(TravelAt(Position)) + glm::length(Spin) * body.Reach + gap;
        for (int axis = 0; axis < 3; ++axis) reach += glm::abs(Turn[axis]) * (body.Box.Size[axis] * 0.5f);
        return glm::all(glm::lessThanEqual(glm::abs(Place(body.Box.Center) - box.Center), reach));
    }

    Vector3 Position;
    glm::mat3 Turn;
    // Over the coming step, for the point that is now at the origin.
    Vector3 Spin, Shift;
};

}  // namespace halvane::engine
