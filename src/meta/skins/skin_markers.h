// What follows from the skins for each type: the next price, and the markers that light the skin button.
#pragma once

#include "contexts/fwd.h"
#include "ecs/feature.h"

namespace halvane {

// SkinCost: the price of the next Money skin.
void AddSkinCostSystem(ecs::Feature& feature, Contexts& contexts);
// UnseenThemes: more skins are owned than seen.
void AddUnseenSkinsSystem(ecs::Feature& feature, Contexts& contexts);
// CanPurchaseTheme: a Money skin is locked and the balance covers it. Looked at only when the balance changes.
void AddSkinCanPurchaseSystem(ecs::Feature& feature, Contexts& contexts);

}  // namespace halvane
