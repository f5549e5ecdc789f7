/*
 * Keeps LevelHint in step with its preference key, and drops it when CompletedLevels takes another
 * value. Removing the component also deletes the key, since the user data system reacts to both
 * changes.
 */
#include "meta/level/level_hint_feature.h"

#include "app/user_data/user_data_system.h"
#include "contexts/contexts.h"
#include "engine/storage/preferences.h"

namespace halvane {

LevelHintFeature::LevelHintFeature(Contexts& contexts) {
    GameContext& game = contexts.game;
    Add<UserDataSystem<GameEntity>>(
        "LevelHintUserDataSystem", "Game.Level.Hint", game, GameMatcher::LevelHint().AddedOrRemoved(),
        [&game](const std::string& key) {
            // Without this check the default of 0 would look like a hint for level 0.
            if (engine::Preferences::Instance().HasKey(key)) game.ReplaceLevelHint(LoadPreference(key, 0));
        },
        [&game](const std::string& key) {
            if (game.hasLevelHint()) {
                StorePreference(key, game.levelHint().Value);
            } else {
                engine::Preferences::Instance().DeleteKey(key);
            }
        });

    AddReactive("RemoveLevelHintSystem", game, GameMatcher::CompletedLevels().Added(), [&game] {
        // A hint for level 7 survives CompletedLevels being set to 7 again, as on a reload, and
        // goes at 8 or 6.
        if (game.hasLevelHint() && game.levelHint().Value != game.completedLevels().Value) game.RemoveLevelHint();
    });
}

}  // namespace halvane
