// A way of steering that wins levels: stay as near to the pouring angle as still lets the last ring slide onwards.
#pragma once

#include <span>
#include <vector>

#include "games/belvex/level/level_files.h"

namespace halvane::test {

class Pouring {
public:
    struct Style {
        float Slope = 30;  // degrees downhill at which the last ring is kept
        float Aim = 0;     // degrees by which the tip is held counter-clockwise of straight down
    };

    Pouring(const belvex::LevelDataContainer& level, Style style);

    // The angle to turn towards, in degrees, given where the rings that are still on the rod are in its space.
    float TargetAngle(std::span<const Vector3> rings) const;

private:
    std::size_t NearestPoint(Vector3 position) const;

    Style _style;
    std::vector<Vector3> _points;
    std::vector<float> _downhillAngles;  // for each point, the rod's angle at which it runs straight down; unwrapped
    float _pouringAngle = 0;
};

}  // namespace halvane::test
