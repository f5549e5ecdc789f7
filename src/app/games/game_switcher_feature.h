// Registers the hosted games, starts the only one, and switches between them on request.
#pragma once

#include <vector>

#include "app/games/game_registry.h"
#include "app/games/game_switcher_service.h"
#include "ecs/feature.h"

namespace halvane {

class GameSwitcherFeature : public ecs::Feature {
public:
    GameSwitcherFeature(Contexts& contexts, std::vector<GameFactory> factories);

private:
    void RegisterGames(AppContext& app, const std::vector<GameFactory>& factories);
    void StartOnlyGame(AppContext& app) const;

    GameSwitcherService _service;
    std::vector<std::unique_ptr<IGame>> _games;  // by name
};

}  // namespace halvane
