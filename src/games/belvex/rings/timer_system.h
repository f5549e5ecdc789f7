// Counts every BelvexTimer down, and removes it once it has run out.
#pragma once

#include "contexts/contexts.h"
#include "util/time/time_service.h"

namespace halvane::belvex {

class TimerSystem final : public ecs::System {
public:
    explicit TimerSystem(Contexts& contexts) : _timers(contexts.game.GetGroup(GameMatcher::BelvexTimer())) {}

    void Execute() override {
        for (GameEntity& entity : _timers.GetEntities()) {
            entity.ReplaceBelvexTimer(entity.belvexTimer().Value - TimeService::Instance().DeltaTime());
            if (entity.belvexTimer().Value < 0) entity.RemoveBelvexTimer();
        }
    }

private:
    ecs::Group<GameEntity> _timers;
};

}  // namespace halvane::belvex
