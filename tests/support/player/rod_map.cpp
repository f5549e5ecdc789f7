/*
 * Answers geometric questions about one rod, for steering it. The constructor works out for each
 * stretch between two points the rotation that makes it point straight down, and the mean stretch
 * length, which turns a distance along the rod into an index. The tip angles come from trying many
 * rotations and simulating the fall of a ring for each.
 */
#include "support/player/rod_map.h"

#include <cmath>
#include <limits>
#include <numeric>
#include <span>

#include "engine/math/math.h"
#include "games/belvex/physics/physical_setup.h"

namespace halvane::test {
namespace {

// The range of speeds at which rings leave the tip.
constexpr float kSlowRing = 4;
constexpr float kFastRing = 10;
constexpr float kLeastTipSlope = 20;
// A falling ring this near to the centre line may touch the stopper, or a ring that is still on the rod.
constexpr float kClearance = 3;
constexpr float kSureCatch = 2.5f;  // from the hole's middle

Vector2 Turned(Vector2 vector, float degrees) {
    const float cosine = std::cos(glm::radians(degrees)), sine = std::sin(glm::radians(degrees));
    return {vector.x * cosine - vector.y * sine, vector.x * sine + vector.y * cosine};
}

}  // namespace

RodMap::RodMap(RodSight rod) : _rod(std::move(rod)) {
    float angle = 0, length = 0;
    for (std::size_t i = 1; i < _rod.Points.size(); ++i) {
        const Vector2 stretch = _rod.Points[i] - _rod.Points[i - 1];
        // Adds the shortest turn from the previous angle, so the values run on without a jump:
        // after 170, a stretch at -170 is stored as 190. Averaging them in DownhillAngle depends
        // on this.
        angle += std::remainder(-90 - glm::degrees(std::atan2(stretch.y, stretch.x)) - angle, 360.0f);
        _downhillAngles.push_back(angle);
        length += glm::length(stretch);
    }
    // Needs at least two points, and suits points that are about evenly spaced.
    _spacing = length / static_cast<float>(_downhillAngles.size());
}

float RodMap::PlaceOf(Vector2 position) const {
    const auto& points = _rod.Points;
    const auto distance = [&](Vector2 point) { return glm::distance(point, position); };
    // Leaves out the last point, because the next line needs the one after the nearest.
    const auto nearest = std::ranges::min_element(points.begin(), points.end() - 1, {}, distance);
    const float beyond = glm::dot(position - *nearest, Normalized(nearest[1] - *nearest));
    return static_cast<float>(nearest - points.begin()) * _spacing + beyond;
}

float RodMap::DownhillAngle(float place, float length) const {
    const auto angles = std::span(_downhillAngles).first(IndexOf(place + length) + 1).subspan(IndexOf(place));
    return std::reduce(angles.begin(), angles.end()) / static_cast<float>(angles.size());
}

float RodMap::ClimbAhead(float place, float angle) const {
    // Turns the upward direction into the rod's own frame, which saves turning every point.
    const Vector2 up = Turned({0, 1}, -angle);
    float lowest = std::numeric_limits<float>::max(), climb = 0;
    for (std::size_t i = IndexOf(place); i < _rod.Points.size(); ++i) {
        const float height = glm::dot(_rod.Points[i], up);
        lowest = std::min(lowest, height);
        // The greatest rise above the lowest point before it: heights 5, 2, 4, 1, 2 give 2, and a
        // rod that only descends gives 0.
        climb = std::max(climb, height - lowest);
    }
    return climb;
}

template <class Cost>
float RodMap::BestTipAngle(Cost cost) const {
    std::vector<std::pair<float, float>> costsAndAngles;
    // Tries 71 angles, from 70 degrees on one side of the tip's downhill angle to 70 on the other.
    for (float offset = kLeastTipSlope - 90; offset <= 90 - kLeastTipSlope; offset += 2) {
        const float angle = _downhillAngles.back() + offset;
        costsAndAngles.emplace_back(cost(angle), angle);
    }
    return std::ranges::min(costsAndAngles).second;
}

float RodMap::PouringAngle() const {
    // Judges an angle by the worse of the two speeds, so the chosen one suits slow and fast rings.
    return BestTipAngle([this](float angle) { return std::max(Miss(angle, kSlowRing), Miss(angle, kFastRing)); });
}

float RodMap::SpillingAngle() const {
    // Negated, so the lowest cost belongs to the angle whose smaller miss is the largest.
    return BestTipAngle([this](float angle) { return -std::min(Miss(angle, kSlowRing), Miss(angle, kFastRing)); });
}

std::size_t RodMap::IndexOf(float place) const {
    // Places before the start count as the first stretch, and those past the tip as the last.
    return std::min(static_cast<std::size_t>(std::max(place / _spacing, 0.0f)), _downhillAngles.size() - 1);
}

float RodMap::Miss(float angle, float speed) const {
    constexpr float kStep = 0.02f;
    const auto& points = _rod.Points;
    // The ring starts at the tip, so the last 6 units of rod would always seem too near.
    const auto beforeTip = std::span(points).first(IndexOf(Length() - 2 * kClearance));
    Vector2 position = Turned(points.back(), angle);
    Vector2 velocity = Turned(Normalized(points.back() - points[points.size() - 2]), angle) * speed;
    float nearest = kClearance;
    while (position.y > _rod.FloorHeight) {
        velocity.y += belvex::kGravity.y * kStep;
        position += velocity * kStep;
        const Vector2 onRod = Turned(position, -angle);
        for (const Vector2 point : beforeTip) nearest = std::min(nearest, glm::distance(point, onRod));
    }
    const float distance = std::abs(position.x);
    // Landing 1 from the middle with full clearance costs 1. Landing 4 away after passing within 2
    // of the rod costs 4 + 2 + 6 = 12.
    return distance + 2 * (kClearance - nearest) + 4 * std::max(distance - kSureCatch, 0.0f);
}

}  // namespace halvane::test
