/*
 * Works out once, from the tube's points, at which rod angle each stretch runs straight down, then
 * steers by the stretch a little ahead of the last ring.
 */
#include "support/pouring.h"

#include <cmath>

#include "engine/math/math.h"

namespace halvane::test {
namespace {

constexpr std::size_t kPointsAhead = 2;

// The turn that makes a direction point down, within half a turn of `near`.
float AngleToPointDown(Vector3 direction, float near) {
    // The remainder lies within -180 to 180. Along +x with `near` at 200, -290 becomes 70, which
    // gives 270 rather than -90.
    return near + std::remainder(-90 - glm::degrees(std::atan2(direction.y, direction.x)) - near, 360.0f);
}

}  // namespace

Pouring::Pouring(const belvex::LevelDataContainer& level, Style style) : _style(style), _points(level.TubePoints) {
    float angle = 0;
    for (std::size_t i = 0; i + 1 < _points.size(); ++i) {
        angle = _downhillAngles.emplace_back(AngleToPointDown(_points[i + 1] - _points[i], angle));
    }
    _pouringAngle = AngleToPointDown(_points.back(), angle) + style.Aim;
}

float Pouring::TargetAngle(std::span<const Vector3> rings) const {
    std::size_t last = _points.size();
    for (const Vector3 ring : rings) last = std::min(last, NearestPoint(ring));
    // Without rings `last` is the number of points, so the cap picks the final stretch.
    const float downhill = _downhillAngles[std::min(last + kPointsAhead, _downhillAngles.size() - 1)];
    const float leeway = 90 - _style.Slope;
    return std::clamp(_pouringAngle, downhill - leeway, downhill + leeway);
}

std::size_t Pouring::NearestPoint(Vector3 position) const {
    const auto distance = [&](Vector3 point) { return glm::distance(point, position); };
    return std::ranges::min_element(_points, {}, distance) - _points.begin();
}

}  // namespace halvane::test
