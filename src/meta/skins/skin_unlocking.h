// The skins that unlock by themselves: with the levels completed, and with time.
#pragma once

#include "contexts/fwd.h"
#include "ecs/feature.h"

namespace halvane {

// Looks at every level start.
void AddSkinLevelUnlockSystem(ecs::Feature& feature, Contexts& contexts);
// Fixes each timed skin's moment at the first start, and keeps it.
void AddSkinTimeUnlockUserDataSystem(ecs::Feature& feature, Contexts& contexts);
void AddSkinTimeUnlockSystem(ecs::Feature& feature, Contexts& contexts);

}  // namespace halvane
