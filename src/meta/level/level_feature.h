// The level flow, which a game with levels builds into its own feature tree. The game must be an ILevelBasedGame, and
// must have set the Config component LevelConfig before this feature initialises.
#pragma once

#include <memory>

#include "contexts/fwd.h"
#include "ecs/feature.h"

namespace halvane {

class LevelFeature : public ecs::Feature {
public:
    explicit LevelFeature(Contexts& contexts);

private:
    // Runs in the app's list of link processors, and leaves it when this feature goes.
    std::unique_ptr<ecs::System> _linkProcessor;
};

}  // namespace halvane
