// All that the monkey does, and all that happens to it.
#pragma once

#include "world.h"

namespace halvane::monkey {

// One action, chosen by the world's dice. It takes anything from no frame to several seconds.
void ActAtRandom(World& world);

}  // namespace halvane::monkey
