// A line through points, travelled at an even speed.
#pragma once

#include <span>
#include <vector>

#include "engine/math/types.h"

namespace halvane::engine {

enum class PathType { Linear, CatmullRom };

class Path {
public:
    // Needs at least one point. `resolution` is the number of pieces by which a stretch between two is measured.
    Path(std::span<const Vector3> points, PathType type, int resolution);

    // The point at that share of the length, clamped to the ends.
    Vector3 PointAt(float share) const;

private:
    // The whole part of `position` is the stretch, the fraction the way along it.
    Vector3 Sample(float position) const;

    std::vector<Vector3> _points;
    PathType _type;
    int _resolution;
    std::vector<float> _lengths;  // from the start to the end of each piece, after a leading 0
};

}  // namespace halvane::engine
