// The player's progress, and the statistics of the current level, in the preference store.
#pragma once

#include "contexts/contexts.h"

namespace halvane {

// Moves the counters of an older version, which all games shared, under the active game's keys.
void AddLevelUserDataMigrationSystem(ecs::Feature& feature, Contexts& contexts);

// HighestLevel and CompletedLevels.
void AddLevelCounterUserDataSystems(ecs::Feature& feature, Contexts& contexts);

// While a level is won the store holds the counters of the next one, so that the win survives however the program
// ends. Belongs after the systems that start a level, to store both counters of a new level in one frame.
void AddLevelProgressUserDataSystem(ecs::Feature& feature, Contexts& contexts);

class CurrentLevelMetaDataUserDataSystem : public ecs::ReactiveSystem<GameEntity> {
public:
    explicit CurrentLevelMetaDataUserDataSystem(Contexts& contexts);

    // Leaves the component as it is when nothing readable is stored.
    static void LoadMetaData();
    // Only for normal levels.
    static void StoreMetaData();

    void Initialize() override { LoadMetaData(); }
    void TearDown() override { Execute(); }

private:
    void React(const ecs::EntityList<GameEntity>&) override { StoreMetaData(); }
};

}  // namespace halvane
