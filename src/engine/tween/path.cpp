/*
 * The constructor cuts every stretch into equal steps of position, samples the curve there and
 * adds up the straight distances. PointAt looks a length up in that table and turns it back into a
 * position for Sample. Without the table, a node would move faster between points that lie further
 * apart.
 */
#include "engine/tween/path.h"

#include "engine/math/math.h"

namespace halvane::engine {

Path::Path(std::span<const Vector3> points, PathType type, int resolution)
    : _points(points.begin(), points.end()), _type(type), _resolution(std::max(resolution, 1)), _lengths{0} {
    // Only neighbouring repeats go, so a path may come back to an earlier point.
    _points.erase(std::unique(_points.begin(), _points.end()), _points.end());
    Vector3 previous = _points.at(0);
    for (int piece = 1; piece <= (std::ssize(_points) - 1) * _resolution; ++piece) {
        const Vector3 point = Sample(static_cast<float>(piece) / static_cast<float>(_resolution));
        _lengths.push_back(_lengths.back() + glm::distance(previous, point));
        previous = point;
    }
}

Vector3 Path::PointAt(float share) const {
    const float length = std::max(share, 0.0f) * _lengths.back();
    // The first entry strictly greater than `length` makes `*end - *start` positive, even if some
    // piece has no length. The full length, or a path of one point, finds none.
    const auto end = std::ranges::upper_bound(_lengths, length);
    if (end == _lengths.end()) return _points.back();
    const auto start = end - 1;
    // With resolution 10 and straight stretches of 1 and 3, half the way is length 2: 10 pieces
    // and 1 / 0.3 more, so position 1.33, a third along the second stretch.
    const float pieces = static_cast<float>(start - _lengths.begin()) + (length - *start) / (*end - *start);
    return Sample(pieces / static_cast<float>(_resolution));
}

Vector3 Path::Sample(float position) const {
    // The end of the path belongs to the last stretch, with t = 1. This needs two points; with
    // one, neither caller gets here.
    const std::size_t i = std::min(static_cast<std::size_t>(position), _points.size() - 2);
    const float t = position - static_cast<float>(i);
    const Vector3 from = _points[i];
    const Vector3 to = _points[i + 1];
    if (_type == PathType::Linear) return LerpUnclamped(from, to, t);

    // Past its ends the path is taken to go straight on.
    const Vector3 before = i > 0 ? _points[i - 1] : 2.0f * from - to;
    const Vector3 after = i + 2 < _points.size() ? _points[i + 2] : 2.0f * to - from;
    // A cubic that gives `from` at 0 and `to` at 1. Its slope at a point is half the way between
    // that point's neighbours, so stretches join without a kink.
    return from +
           0.5f * t *
               (to - before +
                t * (2.0f * before - 5.0f * from + 4.0f * to - after + t * (3.0f * (from - to) + after - before)));
}

}  // namespace halvane::engine
