// Carries over skins saved by versions that kept one set of keys for all games.
#pragma once

#include "contexts/fwd.h"
#include "ecs/feature.h"

namespace halvane {

void AddSkinUserDataMigrationSystem(ecs::Feature& feature, Contexts& contexts);

}  // namespace halvane
