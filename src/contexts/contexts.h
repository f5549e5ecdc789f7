// The six contexts, in which all state lives. docs/ecs.md is their guide; the tables beside this file define them.
#pragma once

#include <array>

#include "contexts/app_context.h"
#include "contexts/audio_context.h"
#include "contexts/config_context.h"
#include "contexts/game_context.h"
#include "contexts/game_state_context.h"
#include "contexts/input_context.h"
#include "engine/core/service.h"

namespace halvane {

// Owned by the entry object or a test. Every context starts empty, with its indices in place.
class Contexts : public Service<Contexts> {
public:
    Contexts();
    ~Contexts();

    // The live set. Throws std::logic_error when there is none.
    static Contexts& sharedInstance() { return Instance(); }

    std::array<ecs::ContextCore*, 6> allContexts() { return {&app, &audio, &config, &game, &gameState, &input}; }

    // Empties the contexts in order, and throws ecs::Error at the first that has a retained entity.
    void Reset();

    AppContext app;
    AudioContext audio;
    ConfigContext config;
    GameContext game;
    GameStateContext gameState;
    InputContext input;
};

}  // namespace halvane

// The library's templates are compiled once for the six entity classes, not in every file that has a system.
// NOLINTBEGIN(bugprone-macro-parentheses): the arguments are keywords and names, not expressions
#define HALVANE_FOR_EACH_ENTITY(prefix, name)                  \
    prefix class halvane::ecs::name<halvane::AppEntity>;       \
    prefix class halvane::ecs::name<halvane::AudioEntity>;     \
    prefix class halvane::ecs::name<halvane::ConfigEntity>;    \
    prefix class halvane::ecs::name<halvane::GameEntity>;      \
    prefix class halvane::ecs::name<halvane::GameStateEntity>; \
    prefix class halvane::ecs::name<halvane::InputEntity>
// NOLINTEND(bugprone-macro-parentheses)

HALVANE_FOR_EACH_ENTITY(extern template, ReactiveSystem);
HALVANE_FOR_EACH_ENTITY(extern template, Reaction);
