// A chain of cubic curves, as a behaviour. Its points are in the node's space.
#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace halvane {

// How the two handles of an end point follow each other: not at all, in direction, or in length too.
enum class BezierControlPointMode { Free, Aligned, Mirrored };

// Every third control point ends a curve, and the two between are handles. A bad index throws std::out_of_range.
class BezierSpline : public engine::Behaviour {
public:
    BezierSpline() { Reset(); }

    int StepsPerCurve = 10;
    float VertexPathMinDistance = 0.1f;
    std::vector<BezierControlPointMode> Modes;  // one for each end point

    int CurveCount() const { return (ControlPointCount() - 1) / 3; }
    int ControlPointCount() const { return static_cast<int>(_points.size()); }
    Vector3 GetControlPoint(int index) const { return _points.at(index); }
    // An end point takes its handles along.
    void SetControlPoint(int index, Vector3 point);
    BezierControlPointMode GetControlPointMode(int index) const { return Modes.at((index + 1) / 3); }
    void SetControlPointMode(int index, BezierControlPointMode mode);
    void AddCurve();
    // Throws std::logic_error for the only curve.
    void RemoveCurve();
    void Reset();

    // t runs from 0 to 1 over the whole spline, with an equal share for each curve.
    Vector3 GetLocalPoint(float t) const;
    Vector3 GetGlobalPoint(float t) const { return GetNode().TransformPoint(GetLocalPoint(t)); }
    Vector3 GetTangent(float t) const;  // in the world
    static Vector3 GetNormal(Vector3 tangent);
    static Vector3 GetBinormal(Vector3 tangent, Vector3 normal);

    // Lengths ignore z, and are those of the last calculation: first the length, then the vertex path.
    void CalculateSplineLength(int stepsPerCurve) { _splineLength = RunningLengths(stepsPerCurve).back(); }
    void CalculateVertexPath();
    void CalculateDistancesLookup() { _distances = RunningLengths(StepsPerCurve); }
    void Quantize();
    float SplineLength() const { return _splineLength; }
    // The running length of the path through a point every VertexPathMinDistance.
    const std::vector<float>& QuantizedDistances() const { return _quantizedDistances; }
    float GetTForDistance(float distance) const;

private:
    struct Place {
        const Vector3* Points;  // the four of its curve
        float T;
    };

    Place Locate(float t) const;
    void EnforceMode(int index);
    std::vector<float> RunningLengths(int stepsPerCurve) const;

    std::vector<Vector3> _points;
    float _splineLength = 0;
    std::vector<float> _distances;
    std::vector<float> _quantizedDistances;
};

}  // namespace halvane
