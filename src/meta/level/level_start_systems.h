// From a start request to a running level.
#pragma once

#include "contexts/contexts.h"
#include "meta/level/level_order.h"

namespace halvane {

// Takes the level provider from the active game, and initialises and cleans up that provider.
void AddSwitchLevelProviderSystem(ecs::Feature& feature, Contexts& contexts);
void AddInitializeLevelProviderSystem(ecs::Feature& feature, Contexts& contexts);

// Starts the player's level when the game starts, and then whichever level a frame asked for last.
class StartLevelSystem : public ecs::ReactiveSystem<GameEntity> {
public:
    explicit StartLevelSystem(Contexts& contexts);

    void Initialize() override;

private:
    bool Filter(GameEntity& request) override;
    void React(const ecs::EntityList<GameEntity>& requests) override;
    void CreateLevel(int file);

    GameContext& _game;
    LevelOrder _order;
};

void AddHighestLevelSystem(ecs::Feature& feature, Contexts& contexts);

// What HighestLevel becomes once that file is played at that logical level.
int HighestLevelAt(int file, int completedLevels);

// Counts the time played, without pauses, menus and the end of the level.
void AddLevelTimerSystem(ecs::Feature& feature, Contexts& contexts);

}  // namespace halvane
