// A shortcut for working on the chests: the Y key opens their popup. No game adds it.
#pragma once

#include "contexts/fwd.h"
#include "ecs/feature.h"

namespace halvane {

void AddOpenChestPopupSystem(ecs::Feature& feature, Contexts& contexts);

}  // namespace halvane
