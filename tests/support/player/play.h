// Plays the running level of the real app through the pointer, as a person would.
//
//     Start();
//     Tap("PlayButton");
//     EXPECT_EQ(WinLevel(*this).Stars, 3);
#pragma once

#include <stdexcept>

#include "support/app_harness.h"
#include "support/player/players.h"

namespace halvane::test {

struct Outcome {
    bool IsWon = false;
    bool IsLost = false;  // neither, when the time ran out
    int Stars = 0;
    int Rings = 0;       // on the rod at the first touch
    int RingsOnRod = 0;  // at the end
    float Seconds = 0;   // from the first touch
};

struct NothingToPlay : std::runtime_error {
    using runtime_error::runtime_error;
};

// Waits for the rod to slide in, then circles the pointer as the player says until the level is won or lost, and lets
// go. The level-end popup is still to come. Throws NothingToPlay when there is no rod, or something covers it.
Outcome PlayLevel(AppHarness& app, Player player, float timeLimit = 120);
// The same for a newcomer, whose finger does not look at the rod.
Outcome PlayLevel(AppHarness& app, Newcomer newcomer, float timeLimit = 120);

// With the careful and the spilling player. Both also throw when the level ends otherwise.
Outcome WinLevel(AppHarness& app);
Outcome LoseLevel(AppHarness& app);

}  // namespace halvane::test
