// A position and a rotation: a transform as physics sees it, without scale.
#pragma once

#include "engine/math/math.h"
#include "engine/scene/node.h"

namespace halvane::engine {

struct Pose {
    Vector3 Position{};
    Quaternion Rotation = kNoRotation;

    static Pose InWorld(const Node& node) { return {node.Position(), node.Rotation()}; }
    static Pose InParent(const Node& node) { return {node.LocalPosition(), node.LocalRotation()}; }

    Pose Inverse() const { return {glm::conjugate(Rotation) * -Position, glm::conjugate(Rotation)}; }
    Vector3 operator*(Vector3 point) const { return Position + Rotation * point; }
    Pose operator*(const Pose& inner) const { return {*this * inner.Position, Rotation * inner.Rotation}; }
    friend bool operator==(const Pose&, const Pose&) = default;
};

}  // namespace halvane::engine
