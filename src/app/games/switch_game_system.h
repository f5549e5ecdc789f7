// Carries out a switch: tears the active game down completely, then starts the requested one.
#pragma once

#include <vector>

#include "contexts/contexts.h"

namespace halvane {

// Also tags every entity that is made while a game is active, which is how the tear-down finds what the game owns.
class SwitchGameSystem : public ecs::ReactiveSystem<AppEntity> {
public:
    explicit SwitchGameSystem(Contexts& contexts);

    void Initialize() override;

private:
    // A feature of a game, and the point of the pipeline at which it runs.
    struct Placement {
        ecs::Feature* Systems;
        ecs::Feature* Barrier;
    };

    void React(const ecs::EntityList<AppEntity>& requests) override;

    std::vector<Placement> PlacementsOf(IGame& game) const;
    void StartGame(IGame& game);
    void StopGame(IGame& game);
    void DestroyEntities(const std::string& tag);

    Contexts& _contexts;
    std::vector<ecs::Subscription> _tagging;
};

}  // namespace halvane
