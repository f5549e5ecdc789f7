// Turns the level files into the entities of the rod, the rings and the field, and takes them away again.
#pragma once

#include "games/belvex/level/level_files.h"
#include "meta/skins/abstract_default_skin_level_provider.h"

namespace halvane::belvex {

// A file that cannot be used is reported in the log and on the screen, and leaves the game without a level.
class CustomLevelProvider final : public AbstractDefaultSkinLevelProvider {
public:
    explicit CustomLevelProvider(Contexts& contexts);

    // Does its work once, until Reset.
    void Initialize() override;
    void CreateLevel(int level) override;
    void CleanUp() override;

    // For when the game is unloaded, and what Initialize made goes with it.
    void Reset() { _inited = false; }

private:
    void Build(const LevelDataContainer& level);

    GameContext& _game;
    ecs::Group<GameEntity> _rodGroup;
    ecs::Group<GameEntity> _ringGroup;
    std::vector<std::string> _levelFileNames;
    bool _inited = false;
};

}  // namespace halvane::belvex
