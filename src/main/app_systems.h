// The pipeline: every system of the app, in the one order in which they start, react and tear down.
#pragma once

#include <thread>
#include <vector>

#include "app/games/game_registry.h"
#include "contexts/fwd.h"
#include "ecs/feature.h"

namespace halvane {

class AppSystems : public ecs::Feature {
public:
    AppSystems(Contexts& contexts, std::thread::id mainThread, std::vector<GameFactory> games);

private:
    void AddFoundation(Contexts& contexts, std::thread::id mainThread);
    void AddServices(Contexts& contexts);
    void AddStartup(Contexts& contexts);
    void AddViews(Contexts& contexts);
    void AddEventsAndCleanup(Contexts& contexts);
};

}  // namespace halvane
