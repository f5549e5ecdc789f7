// The running totals of a game's level starts, completions and retries, and their place in the preference store.
#pragma once

#include "contexts/fwd.h"
#include "ecs/feature.h"

namespace halvane {

// Belongs after StartLevelSystem: a retry is told by the record of the level that has just started.
void AddLevelStatisticsSystems(ecs::Feature& feature, Contexts& contexts);

}  // namespace halvane
