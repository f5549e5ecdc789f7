/*
 * Edits and measures a chain of cubic curves that share their end points: n curves have 3n + 1
 * points and n + 1 modes. Edits of points and modes go through EnforceMode, which moves a handle
 * to suit its end point's mode. Evaluation goes through Locate, which turns t into a curve and a
 * place on it. The measured lengths are stored, and adding, moving or removing points leaves them
 * alone until they are calculated again.
 */
#include "util/curves/bezier_spline.h"

#include "util/curves/bezier.h"
#include "util/curves/bezier_curve.h"

namespace halvane {
namespace {

// The length in the XY plane up to each of pointAt(0) ... pointAt(steps).
template <class PointAt>
std::vector<float> MeasureAlong(int steps, PointAt pointAt) {
    // The leading 0 makes steps + 1 entries, so back() is valid even without a step.
    std::vector<float> lengths{0};
    for (int step = 1; step <= steps; ++step) {
        const auto to = static_cast<float>(step);
        lengths.push_back(lengths.back() + glm::distance(Vector2(pointAt(to - 1)), Vector2(pointAt(to))));
    }
    return lengths;
}

}  // namespace

void BezierSpline::SetControlPoint(int index, Vector3 point) {
    // at() checks the index before anything is changed.
    const Vector3 offset = point - _points.at(index);
    if (index % 3 == 0) {
        if (index > 0) _points[index - 1] += offset;
        if (index + 1 < ControlPointCount()) _points[index + 1] += offset;
    }
    _points[index] = point;
    EnforceMode(index);
}

void BezierSpline::SetControlPointMode(int index, BezierControlPointMode mode) {
    // Points 2, 3 and 4 all give 1: a handle shares the mode of its end point.
    Modes.at((index + 1) / 3) = mode;
    EnforceMode(index);
}

void BezierSpline::AddCurve() {
    const Vector3 last = _points.back();
    _points.insert(_points.end(), {last + kDefaultCurve[1], last + kDefaultCurve[2], last + kDefaultCurve[3]});
    Modes.push_back(Modes.back());
    // This is the old last point, now a joint. The handle before it stays, and the first new
    // handle adapts.
    EnforceMode(ControlPointCount() - 4);
}

void BezierSpline::RemoveCurve() {
    if (CurveCount() < 2) throw std::logic_error("A spline keeps at least one curve");
    _points.resize(_points.size() - 3);
    Modes.pop_back();
}

void BezierSpline::Reset() {
    _points.assign(kDefaultCurve.begin(), kDefaultCurve.end());
    Modes.assign(2, BezierControlPointMode::Free);
    // The length must come first, since the vertex path derives its number of steps from it.
    CalculateSplineLength(StepsPerCurve);
    CalculateVertexPath();
}

// The handle on the side of `index` stays, and the other follows it.
void BezierSpline::EnforceMode(int index) {
    const int end = (index + 1) / 3;
    const BezierControlPointMode mode = Modes.at(end);
    // The outermost end points have a single handle, so there is nothing to match.
    if (end == 0 || end == CurveCount() || mode == BezierControlPointMode::Free) return;

    const int middle = 3 * end;
    // For index 2 or 3, handle 2 stays and 4 is moved; for index 4, it is the other way round.
    const int side = index <= middle ? -1 : 1;
    Vector3& enforced = _points.at(middle - side);
    Vector3 handle = _points[middle] - _points.at(middle + side);
    // Aligned turns the other handle but keeps its distance from the end point; Mirrored takes
    // over the length as well.
    if (mode == BezierControlPointMode::Aligned) handle = Normalized(handle) * glm::distance(_points[middle], enforced);
    enforced = _points[middle] + handle;
}

BezierSpline::Place BezierSpline::Locate(float t) const {
    const float curves = t > 0 ? std::min(t, 1.0f) * static_cast<float>(CurveCount()) : 0;
    // With three curves, t = 0.5 gives 1.5: curve 1, halfway. At t = 1 the product is 3, and the
    // limit makes that the end of curve 2.
    const int curve = std::min(static_cast<int>(curves), CurveCount() - 1);
    return {&_points[3 * curve], curves - static_cast<float>(curve)};
}

Vector3 BezierSpline::GetLocalPoint(float t) const {
    const auto [points, localT] = Locate(t);
    return Bezier::GetPoint(points[0], points[1], points[2], points[3], localT);
}

Vector3 BezierSpline::GetTangent(float t) const {
    const auto [points, localT] = Locate(t);
    return GetNode().LocalToWorld() *
           Vector4(Bezier::GetTangent(points[0], points[1], points[2], points[3], localT), 0);
}

Vector3 BezierSpline::GetNormal(Vector3 tangent) {
    return LookRotation(tangent) * kUp;
}

Vector3 BezierSpline::GetBinormal(Vector3 tangent, Vector3 normal) {
    return glm::cross(normal, tangent);
}

std::vector<float> BezierSpline::RunningLengths(int stepsPerCurve) const {
    const int steps = CurveCount() * stepsPerCurve;
    return MeasureAlong(steps, [&](float step) { return GetLocalPoint(step / static_cast<float>(steps)); });
}

void BezierSpline::CalculateVertexPath() {
    // Quantize looks up t in this table, so it must be filled first.
    CalculateDistancesLookup();
    Quantize();
}

void BezierSpline::Quantize() {
    // Written as a negation so that NaN is refused too.
    if (!(VertexPathMinDistance > 0)) throw std::invalid_argument("VertexPathMinDistance must be above 0");
    const auto pointAt = [this](float step) { return GetLocalPoint(GetTForDistance(step * VertexPathMinDistance)); };
    // The cast drops the fraction: a length of 1.05 at 0.1 gives 10 steps, and the rest isn't
    // measured.
    _quantizedDistances = MeasureAlong(static_cast<int>(_splineLength / VertexPathMinDistance), pointAt);
}

float BezierSpline::GetTForDistance(float distance) const {
    // Starts at the second entry so that `start` exists. With the lengths 0, 2, 6, a distance of 3
    // lies a quarter into the second step, so t is 1.25 / 2 = 0.625.
    const auto end = std::lower_bound(_distances.begin() + 1, _distances.end(), distance);
    if (end == _distances.end()) return 1;
    const auto start = end - 1;
    const float share = *end > *start ? (distance - *start) / (*end - *start) : 0;
    return (static_cast<float>(start - _distances.begin()) + share) / static_cast<float>(_distances.size() - 1);
}

}  // namespace halvane
