// The overlay that covers the screen while the player has to wait.
#pragma once

#include "contexts/fwd.h"
#include "ecs/feature.h"

namespace halvane {

// Shows it when App `AsyncLoading` is set. Its view closes itself when the flag is cleared.
void AddAsyncLoadingSystem(ecs::Feature& feature, Contexts& contexts);

}  // namespace halvane
