// The extent, centre and length of sets of points, and helpers for rectangles and boxes.
#pragma once

#include <span>

#include "util/math/vectors.h"

namespace halvane {

template <class Vector>
struct Corners {
    Vector Min{};
    Vector Max{};
};

using RectInt = Corners<Vector2Int>;
using BoundsInt = Corners<Vector3Int>;

// Of nothing, the result is inside out: its minimum is the largest number there is and its maximum the smallest.
Rect GetBounds(std::span<const Vector2> positions);
Bounds GetBounds(std::span<const Vector3> positions);
RectInt GetBounds(std::span<const Vector2Int> positions);
BoundsInt GetBounds(std::span<const Vector3Int> positions);
Bounds GetBounds(std::span<const Bounds> boxes);

// The mean; zero of nothing.
Vector2 GetCenter(std::span<const Vector2> positions);
Vector3 GetCenter(std::span<const Vector3> positions);
Vector2 GetCenter(std::span<const Vector2Int> positions);
Vector3 GetCenter(std::span<const Vector3Int> positions);

// Of the line through the points. Throws std::invalid_argument when there are none.
float GetTotalLength(std::span<const Vector3> points);

// The box seen from above.
Rect ToRectXZ(const Bounds& box);

// Grows by the padding in all, half on each side.
Rect AddPadding(const Rect& rect, Vector2 padding);
Rect AddPadding(const Rect& rect, float padding);

}  // namespace halvane
