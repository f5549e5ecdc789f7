/*
 * Small operations on vectors; those that take a reference or a span change the points in place.
 */
#include "util/math/vectors.h"

#include <cmath>

namespace halvane {

float Max(Vector3 vector) {
    // Compares sizes without sign: (-5, 2, 3) gives 5.
    return std::max({std::abs(vector.x), std::abs(vector.y), std::abs(vector.z)});
}

Vector2 Rotate(Vector2 vector, float degrees) {
    const float radians = glm::radians(degrees);
    return vector * std::cos(radians) + RotateCCW(vector) * std::sin(radians);
}

Quaternion ToRotation(Vector2 vector) {
    // The turn by x is applied first, then the one by y.
    return AngleAxis(vector.y, kRight) * AngleAxis(vector.x, -kUp);
}

void MirrorVertical(Vector2& point, Vector2 anchor) {
    // The result is relative to the anchor: (3, 5) with anchor (1, 2) becomes (2, -3).
    point = {point.x - anchor.x, anchor.y - point.y};
}

void MirrorVertical(std::span<Vector2> points, Vector2 anchor) {
    for (Vector2& point : points) MirrorVertical(point, anchor);
}

void Scale(Vector2& point, float scale) {
    point *= scale;
}

void Scale(std::span<Vector2> points, float scale) {
    for (Vector2& point : points) Scale(point, scale);
}

}  // namespace halvane
