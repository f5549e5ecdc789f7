// A single cubic curve and a straight line, as behaviours. Their points are in the node's space.
#pragma once

#include <array>

#include "engine/scene/node.h"

namespace halvane {

// The start, the two handles and the end of a new curve.
inline constexpr std::array<Vector3, 4> kDefaultCurve{{{0, 0, 0}, {1, 1, 0}, {2, 1, 0}, {3, 0, 0}}};

class BezierCurve : public engine::Behaviour {
public:
    int LineSteps = 10;  // the straight pieces with which to draw it
    std::array<Vector3, 4> Points = kDefaultCurve;

    // Both are in the world; the tangent is scaled with the node.
    Vector3 GetPoint(float t) const;
    Vector3 GetTangent(float t) const;
    void Reset() { Points = kDefaultCurve; }
};

class Line : public engine::Behaviour {
public:
    Line() { Reset(); }

    Vector3 P0{};
    Vector3 P1{};

    void Reset() {
        P0 = {0, 0, 0};
        P1 = {1, 1, 0};
    }
};

}  // namespace halvane
