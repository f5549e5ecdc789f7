/*
 * Evaluates the curve through Bezier and measures it by adding up the straight lines between
 * samples at equal steps of t. Those sums form a table of distance against progress, which LookUp
 * reads in either direction. The table is kept between calls, so a new value of Iterations counts
 * only once it is built again.
 */
#include "util/svg/svg_bspline.h"

#include "util/curves/bezier.h"
#include "util/math/bounds.h"

namespace halvane {
namespace {

float ProgressOf(std::size_t index, std::size_t count) {
    // A single sample lies at the start, which also avoids dividing 0 by 0. Five samples lie at 0,
    // 0.25, 0.5, 0.75 and 1.
    return count > 1 ? float(index) / float(count - 1) : 0;
}

}  // namespace

Vector3 SvgBSpline::EvaluatePosition(float t) const {
    return Bezier::GetPoint(_points[0], _points[1], _points[2], _points[3], t);
}

Vector3 SvgBSpline::EvaluateTangent(float t) const {
    return Bezier::GetTangent(_points[0], _points[1], _points[2], _points[3], t);
}

void SvgBSpline::EvaluatePositions(std::span<Vector3> positions) const {
    for (std::size_t i = 0; i < positions.size(); ++i) positions[i] = EvaluatePosition(ProgressOf(i, positions.size()));
}

Bounds SvgBSpline::GetBounds() const {
    return halvane::GetBounds(Samples());
}

void SvgBSpline::SetEnableDistanceMap(bool enable) {
    _enableDistanceMap = enable;
    if (enable) BuildDistanceMap();
}

float SvgBSpline::Length() {
    // This builds the map without enabling it, so the first lookup after it builds the map once
    // more.
    if (_distanceMap.empty()) BuildDistanceMap();
    return _distanceMap.back().Distance;
}

float SvgBSpline::DistanceToProgress(float distance) {
    return LookUp(distance, &Mark::Distance, &Mark::Progress);
}

float SvgBSpline::ProgressToDistance(float progress) {
    return LookUp(progress, &Mark::Progress, &Mark::Distance);
}

std::vector<Vector3> SvgBSpline::Samples() const {
    // At least two samples, so that both ends of the curve are among them.
    std::vector<Vector3> samples(std::size_t(std::max(Iterations, 2)));
    EvaluatePositions(samples);
    return samples;
}

void SvgBSpline::BuildDistanceMap() {
    const std::vector<Vector3> samples = Samples();
    _distanceMap = {{0, 0}};
    for (std::size_t i = 1; i < samples.size(); ++i) {
        const float distance = _distanceMap.back().Distance + glm::distance(samples[i - 1], samples[i]);
        _distanceMap.push_back({distance, ProgressOf(i, samples.size())});
    }
}

float SvgBSpline::LookUp(float value, float Mark::*from, float Mark::*to) {
    if (!_enableDistanceMap) SetEnableDistanceMap(true);
    const auto reached = std::ranges::lower_bound(_distanceMap, value, {}, from);
    if (reached == _distanceMap.begin()) return _distanceMap.front().*to;
    if (reached == _distanceMap.end()) return _distanceMap.back().*to;
    const Mark &before = *(reached - 1), &after = *reached;
    // The mark before is strictly below value and the mark reached is not, so the divisor is above
    // 0 even where the distance stands still.
    return Lerp(before.*to, after.*to, (value - before.*from) / (after.*from - before.*from));
}

}  // namespace halvane
