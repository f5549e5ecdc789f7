/*
 * Looks up the active game in the app context; without one, ActiveGame returns null while
 * ActiveGameName throws.
 */
#include "app/games/active_game.h"

#include "contexts/contexts.h"

namespace halvane {

IGame* ActiveGame(const AppContext& app) {
    return app.isActiveGame() ? app.activeGameEntity()->game().Game : nullptr;
}

std::string ActiveGameName(const AppContext& app) {
    if (!app.isActiveGame()) throw std::logic_error("No game is active");
    return app.activeGameEntity()->game().GameName;
}

}  // namespace halvane
