// The game as the framework hosts it: its name, its levels and its systems.
#pragma once

#include "app/games/game.h"
#include "ecs/feature.h"
#include "games/belvex/rings/ring_events.h"

namespace halvane::belvex {

class CustomLevelProvider;

class Belvex final : public IGame, public ILevelBasedGame {
public:
    std::string Name() const override { return "Belvex"; }
    std::shared_ptr<ILevelProvider> LevelProvider() override;
    ecs::Feature* ViewBarrierSystems() override;
    ecs::Feature* AfterEventsBarrierSystems() override { return nullptr; }
    void Reset() override;

private:
    RingEvents _ringEvents;
    std::shared_ptr<CustomLevelProvider> _levelProvider;
    std::unique_ptr<ecs::Feature> _viewBarrierSystems;
};

}  // namespace halvane::belvex
