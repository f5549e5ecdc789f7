#include "app/games/game_switcher_service.h"

#include "contexts/contexts.h"

namespace halvane {

void GameSwitcherService::SwitchGame(std::string name, Parameters parameters) {
    _parameters = std::move(parameters);
    _contexts.app.ReplaceRequestGameSwitch(std::move(name));
}

}  // namespace halvane
