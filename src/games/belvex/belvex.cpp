/*
 * Registers the game and builds its level provider and systems on first use; Reset drops the
 * systems, to be built anew, but keeps the provider and resets it in place.
 */
#include "games/belvex/belvex.h"

#include "app/games/game_registry.h"
#include "contexts/contexts.h"
#include "games/belvex/game_features.h"
#include "games/belvex/level/custom_level_provider.h"

namespace halvane::belvex {
namespace {

const GameRegistration kBelvex(MakeGame<Belvex>);

}  // namespace

std::shared_ptr<ILevelProvider> Belvex::LevelProvider() {
    if (!_levelProvider) _levelProvider = std::make_shared<CustomLevelProvider>(Contexts::sharedInstance());
    return _levelProvider;
}

ecs::Feature* Belvex::ViewBarrierSystems() {
    if (!_viewBarrierSystems) _viewBarrierSystems = std::make_unique<GameFeatures>(Contexts::sharedInstance());
    // The game keeps ownership; the pointer is good until Reset.
    return _viewBarrierSystems.get();
}

void Belvex::Reset() {
    _viewBarrierSystems.reset();
    if (_levelProvider) _levelProvider->Reset();
}

}  // namespace halvane::belvex
