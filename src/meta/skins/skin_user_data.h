// Keeps the state of the skins in the preferences. Stored ids that name no skin are ignored.
#pragma once

#include "contexts/fwd.h"
#include "ecs/feature.h"

namespace halvane {

void AddSkinSeenUserDataSystem(ecs::Feature& feature, Contexts& contexts);
void AddSkinUnlockedUserDataSystem(ecs::Feature& feature, Contexts& contexts);
void AddSkinUnlockableUserDataSystem(ecs::Feature& feature, Contexts& contexts);

void AddSelectedSkinUserDataSystem(ecs::Feature& feature, Contexts& contexts);
void AddPreviousSelectedSkinUserDataSystem(ecs::Feature& feature, Contexts& contexts);

// The skin whose bar was filled last, the one being earned, and the bar.
void AddSkinProgressUserDataSystems(ecs::Feature& feature, Contexts& contexts);

}  // namespace halvane
