// The kinds of automated player. Each is asked in every frame how fast to turn the rod.
#pragma once

#include <functional>
#include <optional>

#include "support/player/sight.h"

namespace halvane::test {

// Returns degrees a second, counter-clockwise; `elapsed` is the frame's seconds. One player plays one attempt.
using Player = std::function<float(const Sight& sight, float elapsed)>;

// Pours every ring into the hole.
Player CarefulPlayer();
// Means to do the same, but sees everything 150 ms late and is up to 5 degrees off, differently for each seed.
Player ClumsyPlayer(unsigned seed);
// Pours the rings onto the floor.
Player SpillingPlayer();
// Turns at one speed whatever happens; at 0 it leaves the rod alone.
Player Spinner(float degreesPerSecond);

// Does what the tutorial's hand shows, over and over, without looking: presses at the start of its arc, sweeps it
// with the hand's easing at `Pace` times the hand's speed, lifts, and rests before the next press. The rest is as long
// as the hand takes to fade out and come back, at the same pace. The newcomer who gets it wrong sweeps the arc the
// other way round, or gives up after a few sweeps and leaves the rod alone.
struct Newcomer {
    float Pace = 1;
    bool Backwards = false;
    int Sweeps = 0;  // before it gives up; 0 for no end

    // Where the finger presses, in logical pixels, that many seconds after its first press; nothing while it rests.
    std::optional<Vector2> Finger(float seconds) const;
};

}  // namespace halvane::test
