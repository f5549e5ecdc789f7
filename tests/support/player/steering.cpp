#include "support/player/steering.h"

#include <array>
#include <cmath>
#include <utility>

#include "engine/math/math.h"

namespace halvane::test {
namespace {

// Degrees downhill. A gentle slope keeps the rings slow; it steepens for as long as the led one does not move.
constexpr float kGentleSlope = 28;
constexpr float kSteepestSlope = 80;
constexpr float kSteepeningPerSecond = 15;
constexpr float kStuckSpeed = 1;

// The rod takes a while to come round, so it is turned for where the ring is about to be.
constexpr float kLookAhead = 0.5f;
constexpr float kSecondsAhead = 0.2f;
constexpr float kSpeedSmoothing = 0.1f;  // seconds

// A ring is safe when it is this far from the tip, or has this climb before it; at full speed it coasts up 1.7.
constexpr float kSafeDistance = 14;
constexpr float kSafeClimb = 2;

// Rings this close push each other, so it is the slope under all of them that counts.
constexpr float kTrainGap = 1.2f;
// The rod would bat a ring that has just left it.
constexpr float kSecondsToFallClear = 0.4f;

}  // namespace

void Steering::Track::Follow(float place, float elapsed) {
    Speed = Lerp(Speed, (place - Place) / elapsed, elapsed / kSpeedSmoothing);
    Place = place;
    SecondsStuck = Speed < kStuckSpeed ? SecondsStuck + elapsed : std::max(SecondsStuck - 4 * elapsed, 0.0f);
}

Steering::Steering(RodSight rod, Goal goal)
    : _map(std::move(rod)), _goalAngle(goal == Goal::Pour ? _map.PouringAngle() : _map.SpillingAngle()) {}

float Steering::TargetAngle(const Sight& sight, float elapsed) {
    if (sight.Rings.empty()) return sight.Angle;
    std::vector<float> places;
    for (const Vector2 ring : sight.Rings) places.push_back(_map.PlaceOf(ring));
    std::ranges::sort(places);
    const float last = places.front(), first = places.back();
    const auto firstGap = std::ranges::adjacent_find(places, [](float a, float b) { return b - a > kTrainGap; });
    _last.TrainLength = (firstGap == places.end() ? first : *firstGap) - last;

    if (_ringCount == 0) {
        _last.Place = last;
        _target = sight.Angle;
        _wholeTurns = 360 * std::round((sight.Angle - _map.DownhillAngle(first, 0)) / 360);
    }
    if (std::exchange(_ringCount, places.size()) != places.size()) {
        _first = {.Place = first};
        _isLeadingFirst = false;
        _secondsToHold = kSecondsToFallClear;
    }
    _secondsToHold -= elapsed;
    _first.Follow(first, elapsed);
    _last.Follow(last, elapsed);

    if (_secondsToHold > 0) return _target;
    _isLeadingFirst = _isLeadingFirst || MightRunOff(_first, sight.Angle - _wholeTurns, AngleToLead(_last));
    return _target = _wholeTurns + AngleToLead(_isLeadingFirst ? _first : _last);
}

float Steering::AngleToLead(const Track& ring) const {
    const float ahead = ring.Place + kLookAhead + std::max(ring.Speed, 0.0f) * kSecondsAhead;
    const float downhill = _map.DownhillAngle(ahead, ring.TrainLength);
    const float leeway = 90 - std::min(kGentleSlope + ring.SecondsStuck * kSteepeningPerSecond, kSteepestSlope);
    return std::clamp(_goalAngle, downhill - leeway, downhill + leeway);
}

bool Steering::MightRunOff(const Track& ring, float fromAngle, float toAngle) const {
    if (_map.Length() - ring.Place > kSafeDistance) return false;
    return std::ranges::any_of(std::array{0.25f, 0.5f, 0.75f, 1.0f}, [&](float share) {
        return _map.ClimbAhead(ring.Place, Lerp(fromAngle, toAngle, share)) < kSafeClimb;
    });
}

}  // namespace halvane::test
