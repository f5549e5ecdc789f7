// The facts about the player that the app keeps across runs, other than those of the sessions.
#pragma once

#include "contexts/fwd.h"
#include "ecs/feature.h"

namespace halvane {

void AddAppInstallUserDataSystem(ecs::Feature& feature, Contexts& contexts);
void AddAppRatingUserDataSystem(ecs::Feature& feature, Contexts& contexts);
void AddVibrationUserDataSystem(ecs::Feature& feature, Contexts& contexts);

// Whether the player used the app before it asked for tracking authorisation. Needs `FirstSession` to be known.
void AddPreAttUserDataSystem(ecs::Feature& feature, Contexts& contexts);

}  // namespace halvane
