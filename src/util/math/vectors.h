// Helpers for single vectors, of floats or of integers. Angles are degrees.
#pragma once

#include <span>

#include "engine/math/math.h"

namespace halvane {

using Vector2Int = glm::ivec2;
using Vector3Int = glm::ivec3;

template <class Vector>
[[nodiscard]] Vector SetX(Vector vector, typename Vector::value_type x) {
    vector.x = x;
    return vector;
}

template <class Vector>
[[nodiscard]] Vector SetY(Vector vector, typename Vector::value_type y) {
    vector.y = y;
    return vector;
}

template <class Vector>
[[nodiscard]] Vector SetZ(Vector vector, typename Vector::value_type z) {
    vector.z = z;
    return vector;
}

template <glm::length_t Size, class T>
glm::vec<Size, T> Abs(glm::vec<Size, T> vector) {
    return glm::abs(vector);
}

// The largest component, whatever its sign.
float Max(Vector3 vector);

// From the ground plane or the side plane into space, and back.
inline Vector3 XZ(Vector2 vector, float y) {
    return {vector.x, y, vector.y};
}
inline Vector3 ZY(Vector2 vector, float x) {
    return {x, vector.y, vector.x};
}
template <class T>
glm::vec<2, T> XZ(glm::vec<3, T> vector) {
    return {vector.x, vector.z};
}

// Quarter turns.
template <class T>
glm::vec<2, T> RotateCCW(glm::vec<2, T> vector) {
    return {-vector.y, vector.x};
}

template <class T>
glm::vec<2, T> RotateCW(glm::vec<2, T> vector) {
    return {vector.y, -vector.x};
}

// Counter-clockwise.
Vector2 Rotate(Vector2 vector, float degrees);
// Turns by x degrees about the down axis, then by y about the right axis.
Quaternion ToRotation(Vector2 vector);

// In place. Mirroring also makes the anchor the origin.
void MirrorVertical(Vector2& point, Vector2 anchor);
void MirrorVertical(std::span<Vector2> points, Vector2 anchor);
void Scale(Vector2& point, float scale);
void Scale(std::span<Vector2> points, float scale);

}  // namespace halvane
