/*
 * Reduces sets of points to their extent, mean or length. The extents share one scan for the two
 * extreme corners, which each overload then turns into its own result type; the means share one
 * sum.
 */
#include "util/math/bounds.h"

#include <limits>
#include <stdexcept>
#include <vector>

namespace halvane {
namespace {

template <class Vector>
Corners<Vector> CornersOf(std::span<const Vector> positions) {
    using Limits = std::numeric_limits<typename Vector::value_type>;
    // Starts inside out, so the first position replaces both corners. It takes lowest() because
    // min() of a float type is the smallest positive number.
    Corners<Vector> corners{Vector(Limits::max()), Vector(Limits::lowest())};
    for (const Vector& position : positions)
        corners = {glm::min(corners.Min, position), glm::max(corners.Max, position)};
    return corners;
}

template <class Mean, class Vector>
Mean MeanOf(std::span<const Vector> positions) {
    Mean sum(0);
    // Converts before adding, so whole-number positions are summed as floats and keep their
    // fraction: 0 and 1 give 0.5.
    for (const Vector& position : positions) sum += Mean(position);
    return positions.empty() ? sum : sum / static_cast<float>(positions.size());
}

}  // namespace

Rect GetBounds(std::span<const Vector2> positions) {
    const auto [min, max] = CornersOf(positions);
    return {min, max - min};
}

Bounds GetBounds(std::span<const Vector3> positions) {
    const auto [min, max] = CornersOf(positions);
    // Bounds holds a centre and a size, whereas Rect holds its minimum and a size.
    return {min + (max - min) / 2.0f, max - min};
}

RectInt GetBounds(std::span<const Vector2Int> positions) {
    // The maximum is the largest position itself, not one past it.
    return CornersOf(positions);
}

BoundsInt GetBounds(std::span<const Vector3Int> positions) {
    return CornersOf(positions);
}

Bounds GetBounds(std::span<const Bounds> boxes) {
    std::vector<Vector3> corners;
    // Two opposite corners are enough, as the scan treats each axis on its own.
    for (const Bounds& box : boxes) corners.insert(corners.end(), {box.Min(), box.Max()});
    return GetBounds(corners);
}

Vector2 GetCenter(std::span<const Vector2> positions) {
    return MeanOf<Vector2>(positions);
}

Vector3 GetCenter(std::span<const Vector3> positions) {
    return MeanOf<Vector3>(positions);
}

Vector2 GetCenter(std::span<const Vector2Int> positions) {
    return MeanOf<Vector2>(positions);
}

Vector3 GetCenter(std::span<const Vector3Int> positions) {
    return MeanOf<Vector3>(positions);
}

float GetTotalLength(std::span<const Vector3> points) {
    if (points.empty()) throw std::invalid_argument("A line without points has no length");
    float length = 0;
    // Starts at the second point, so a single point gives 0.
    for (std::size_t i = 1; i < points.size(); ++i) length += glm::distance(points[i - 1], points[i]);
    return length;
}

Rect ToRectXZ(const Bounds& box) {
    return {XZ(box.Min()), XZ(box.Size)};
}

Rect AddPadding(const Rect& rect, Vector2 padding) {
    // Moving the minimum by half keeps the centre in place: padding 2 turns 0..4 into -1..5.
    return {rect.Position - padding / 2.0f, rect.Size + padding};
}

Rect AddPadding(const Rect& rect, float padding) {
    return AddPadding(rect, Vector2(padding));
}

}  // namespace halvane
