// A hosted game made of whatever systems a test gives it.
#pragma once

#include <functional>

#include "app/games/game_registry.h"
#include "contexts/fwd.h"

namespace halvane::test {

// Fills one of the game's features, anew for each start of the game.
using FeatureBuilder = std::function<void(ecs::Feature& feature, Contexts& contexts)>;

// The game sets `GameReady` as it starts. It has no feature after the events unless one is given.
GameFactory TestGame(std::string name, FeatureBuilder viewBarrier = {}, FeatureBuilder afterEventsBarrier = {});

}  // namespace halvane::test
