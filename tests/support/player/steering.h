// Decides which angle to turn the rod to, so that its rings run off the tip at a chosen angle.
//
// It stays as near to that angle as still lets one ring, the led one, slide onwards. That is the last ring, which
// drives the others before it, unless the first might then run off too early: in that case it sees that one out first.
#pragma once

#include "support/player/rod_map.h"

namespace halvane::test {

class Steering {
public:
    enum class Goal { Pour, Spill };

    Steering(RodSight rod, Goal goal);

    // Call it for every frame; `elapsed` is in seconds.
    float TargetAngle(const Sight& sight, float elapsed);

private:
    // One ring's place and speed along the rod, as far as the eye can tell.
    struct Track {
        float Place = 0;
        float Speed = 0;
        float SecondsStuck = 0;
        float TrainLength = 0;  // of the rings that it pushes

        void Follow(float place, float elapsed);
    };

    float AngleToLead(const Track& ring) const;
    bool MightRunOff(const Track& ring, float fromAngle, float toAngle) const;

    RodMap _map;
    float _goalAngle;
    float _wholeTurns = 0;  // in degrees, between the map's angles and the rod's
    Track _first, _last;
    std::size_t _ringCount = 0;
    bool _isLeadingFirst = false;
    float _target = 0;
    float _secondsToHold = 0;
};

}  // namespace halvane::test
