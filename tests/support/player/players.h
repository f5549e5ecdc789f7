// The kinds of automated player. Each is asked in every frame how fast to turn the rod.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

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
// Turns by that angle, exactly, then rests, over and over. Positive is counter-clockwise, as for the others.
Player Stepper(float radians, float radiansPerSecond, float restSeconds);

// Does what the tutorial's hand shows, over and over, without looking: presses at the start of its arc, sweeps it
// with the hand's easing at `Pace` times the hand's speed, lifts, and rests before the next press. The rest is as long
// as the hand takes to fade out and come back, at the same pace. The newcomer who gets it wrong sweeps the arc the
// other way round, or gives up after a few sweeps and leaves the rod alone.
struct Newcomer {
    float Pace = 1;
    bool IsReversed = false;  // sweeps the arc from its end to its start
    int Sweeps = 0;           // before it gives up; 0 for no end

    // Where the finger presses, in logical pixels, that many seconds after its first press; nothing while it rests.
    std::optional<Vector2> Finger(float seconds) const;
};

using AnyPlayer = std::variant<Player, Newcomer>;

// How one try of a player who does not look at the rings differs from its first, for nobody plays two tries alike.
struct Try {
    bool IsReversed = false;  // turns counter-clockwise, against the tutorial's hand
    float Tempo = 1;          // of every movement and rest
};
// After a loss one turns the other way, and after another one goes back to the hand's way, more slowly.
inline constexpr std::array kTries{Try{}, Try{.IsReversed = true}, Try{.Tempo = 0.8f}};

// A simple way of playing that never looks at the rings, as someone new to the game might try it.
struct BlindPlayer {
    std::string Kind;  // "circling", "stepping" or "newcomer"
    std::string Name;
    std::function<AnyPlayer(Try)> ForTry;
};

// Circling steadily, from 0.25 to 2.5 radians a second; turning by a fixed amount and resting; and the newcomer.
std::vector<BlindPlayer> BlindPlayers();

}  // namespace halvane::test
