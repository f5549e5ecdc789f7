/*
 * Holds the id of one paid skin in a preference until that skin is unlocked. OweSkin writes it,
 * the first callback of the system awards the skin if it is still locked, and the second deletes
 * the id once it is not.
 */
#include "meta/skins/owed_skin.h"

#include "app/user_data/user_data_system.h"
#include "contexts/contexts.h"
#include "engine/storage/preferences.h"
#include "meta/skins/cells/skin_selection_base.h"
#include "meta/skins/skin_keys.h"

namespace halvane {

void OweSkin(const std::string& skinId) {
    StorePreference(PreferenceKey::OfGame(skin_keys::kOwed).Resolve(), skinId);
}

void AddOwedSkinSystem(ecs::Feature& feature, Contexts& contexts) {
    GameContext& game = contexts.game;
    // Null when no entity has the stored id, and also when the skin is already unlocked.
    const auto stillOwed = [&game](const std::string& key) {
        GameEntity* const skin = game.GetEntityWithSkinId(LoadPreference(key, std::string()));
        return skin && !skin->isSkinUnlocked() ? skin : nullptr;
    };
    feature.Add<UserDataSystem<GameEntity>>(
        "OwedSkinUserDataSystem", PreferenceKey::OfGame(skin_keys::kOwed), game, GameMatcher::SkinUnlocked().Added(),
        [stillOwed](const std::string& key) {
            if (GameEntity* const skin = stillOwed(key)) AwardSkin(*skin);
        },
        // In the pass that stores the unlock, which may be a frame after the skin was given.
        [stillOwed](const std::string& key) {
            // Another skin's unlock leads here too, and must leave the id alone while the owed
            // skin is locked.
            if (!stillOwed(key)) engine::Preferences::Instance().DeleteKey(key);
        });
}

}  // namespace halvane
