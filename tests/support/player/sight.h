// What a player can see of the running level. The automated players decide from this alone.
#pragma once

#include <vector>

#include "engine/math/types.h"

namespace halvane::test {

// What stays the same throughout a level.
struct RodSight {
    std::vector<Vector2> Points;  // the centre line about the pivot, from the stopper to the tip, before any turn
    float FloorHeight = 0;
};

// One moment.
struct Sight {
    float Angle = 0;             // of the rod, in degrees counter-clockwise, not wrapped
    std::vector<Vector2> Rings;  // those still on the rod, in its space
};

// Whether a level is built and its rod has slid in. The other two need that.
bool IsRodInPlace();
RodSight LookAtRod();
Sight Look();

}  // namespace halvane::test
