// One cubic segment, which can be walked by its parameter or by the distance along it.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/math/types.h"

namespace halvane {

struct SplineResult {
    Vector3 Position{};
    Vector3 Tangent{};
};

class SvgBSpline {
public:
    SvgBSpline(Vector3 p1, Vector3 c1, Vector3 c2, Vector3 p2) : _points{p1, c1, c2, p2} {}

    int Iterations = 100;  // the samples of the distance map and of the bounds

    // t is clamped to 0..1.
    Vector3 EvaluatePosition(float t) const;
    Vector3 EvaluateTangent(float t) const;
    SplineResult Evaluate(float t) const { return {EvaluatePosition(t), EvaluateTangent(t)}; }
    // At equal steps of t, from the start to the end.
    void EvaluatePositions(std::span<Vector3> positions) const;
    Bounds GetBounds() const;

    // The map is built when it is first needed, and afresh whenever it is enabled.
    bool EnableDistanceMap() const { return _enableDistanceMap; }
    void SetEnableDistanceMap(bool enable);

    float Length();
    // Beyond either end they give that end.
    float DistanceToProgress(float distance);
    float ProgressToDistance(float progress);
    Vector3 EvaluatePositionFromDistance(float distance) { return EvaluatePosition(DistanceToProgress(distance)); }
    SplineResult EvaluateFromDistance(float distance) { return Evaluate(DistanceToProgress(distance)); }

private:
    // Both rise along the map, though the distance may stand still.
    struct Mark {
        float Distance, Progress;
    };

    std::vector<Vector3> Samples() const;
    void BuildDistanceMap();
    float LookUp(float value, float Mark::*from, float Mark::*to);

    std::array<Vector3, 4> _points;
    bool _enableDistanceMap = false;
    std::vector<Mark> _distanceMap;
};

}  // namespace halvane
