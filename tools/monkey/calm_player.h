// A player who takes over from the monkey, on a day when everything works, and only wants to play. Each of these throws
// when the app does not let them.
#pragma once

#include "world.h"

namespace halvane::monkey {

// Leaves whatever is open by the buttons that lead on or back, and sees that the rod follows the pointer.
void FindTheWayToTheRod(World& world);
// Plays a level from its beginning to its end, and goes on to the next attempt.
void PlayAWholeLevel(World& world);

}  // namespace halvane::monkey
