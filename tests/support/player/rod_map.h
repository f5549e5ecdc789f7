// What a player works out from the rod's shape: which way is downhill where, and where rings would land.
// A place is a distance along the rod from the stopper; angles are the rod's, in degrees.
#pragma once

#include "support/player/sight.h"

namespace halvane::test {

class RodMap {
public:
    explicit RodMap(RodSight rod);

    float Length() const { return _spacing * static_cast<float>(_rod.Points.size() - 1); }
    float PlaceOf(Vector2 position) const;

    // The angle at which the rod runs straight down, on average, for that length from that place. It changes smoothly
    // along the rod, and beyond 360.
    float DownhillAngle(float place, float length) const;
    // The highest climb that a ring at that place still has before it.
    float ClimbAhead(float place, float angle) const;

    // Where the rings run off the tip into the hole, and where they run off as far from it as can be.
    float PouringAngle() const;
    float SpillingAngle() const;

private:
    std::size_t IndexOf(float place) const;
    // How badly a ring does that leaves the tip at that speed, by landing off the hole's middle or grazing the rod.
    float Miss(float angle, float speed) const;
    // Of the angles at which rings run off the tip, the one with the lowest cost.
    template <class Cost>
    float BestTipAngle(Cost cost) const;

    RodSight _rod;
    float _spacing = 0;
    std::vector<float> _downhillAngles;  // for each stretch between two points
};

}  // namespace halvane::test
