// A skin that is paid for before it is given. In between its id is in the saves, so that a program that is killed gives
// it at its next start.
#pragma once

#include <string>

#include "contexts/fwd.h"
#include "ecs/feature.h"

namespace halvane {

// Until it is unlocked. There is one at a time.
void OweSkin(const std::string& skinId);

// Belongs after the systems that restore and store the skins' flags and the selection.
void AddOwedSkinSystem(ecs::Feature& feature, Contexts& contexts);

}  // namespace halvane
