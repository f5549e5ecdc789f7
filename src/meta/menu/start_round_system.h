// For a game that is played in rounds: the menu's Play button starts one, with no score.
#pragma once

#include "contexts/contexts.h"

namespace halvane {

class StartRoundSystem : public ecs::ReactiveSystem<GameStateEntity> {
public:
    explicit StartRoundSystem(Contexts& contexts)
        : ReactiveSystem(contexts.gameState, GameStateMatcher::StartRound().Added()), _state(contexts.gameState) {}

private:
    bool Filter(GameStateEntity& request) override { return request.isStartRound() && !_state.isRoundStarted(); }

    void React(const ecs::EntityList<GameStateEntity>&) override {
        _state.ReplaceScore(0);
        _state.isRoundStarted(true);
    }

    GameStateContext& _state;
};

}  // namespace halvane
