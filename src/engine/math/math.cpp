/*
 * Builds rotations and transforms from angles, directions and scales, and reads the angles back.
 * Directions too short to normalise fall back to no rotation.
 */
#include "engine/math/math.h"

#include <cmath>

namespace halvane {

Quaternion AngleAxis(float degrees, Vector3 axis) {
    const Vector3 unit = Normalized(axis);
    return unit == Vector3(0) ? kNoRotation : glm::angleAxis(glm::radians(degrees), unit);
}

Quaternion FromEuler(Vector3 degrees) {
    return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

Vector3 ToEuler(Quaternion rotation) {
    const glm::mat3 basis = glm::mat3_cast(rotation);
    // Rounding can carry the sine slightly past 1, where asin would give NaN.
    const float sinX = std::clamp(-basis[2].y, -1.0f, 1.0f);
    Vector3 radians{std::asin(sinX), 0, 0};
    if (std::abs(sinX) < 0.99999f) {
        radians.y = std::atan2(basis[2].x, basis[2].z);
        radians.z = std::atan2(basis[0].y, basis[1].y);
    } else {
        // Looking straight up or down, y and z turn about the same axis.
        radians.y = std::atan2(-basis[0].z, basis[0].x);
    }
    // asin and atan2 can give negative angles: -90 becomes 270, while 0 becomes 360 and wraps back
    // to 0.
    return glm::mod(glm::degrees(radians) + 360.0f, 360.0f);
}

Quaternion LookRotation(Vector3 forward, Vector3 up) {
    const Vector3 z = Normalized(forward);
    if (z == Vector3(0)) return kNoRotation;
    Vector3 x = Normalized(glm::cross(up, z));
    // The cross product vanishes when `up` is zero or parallel to z. kRight without its part along
    // z then serves as x, unless z lies too close to kRight itself.
    if (x == Vector3(0)) x = std::abs(z.x) < 0.9f ? Normalized(kRight - z * z.x) : Normalized(glm::cross(kUp, z));
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Matrix4 ComposeTransform(Vector3 position, Quaternion rotation, Vector3 scale) {
    Matrix4 matrix = glm::mat4_cast(rotation);
    // Scaling the columns scales along the object's own axes, before the turn.
    for (int axis = 0; axis < 3; ++axis) matrix[axis] *= scale[axis];
    matrix[3] = Vector4(position, 1);
    return matrix;
}

}  // namespace halvane
