/*
 * Sets the unlocked flag on skins that need no action from the player, and never clears it. Level
 * skins are checked when the current level is set, timed skins on every execute. A timed skin is
 * seen only once the user data system has given it an unlock time.
 */
#include "meta/skins/skin_unlocking.h"

#include "app/user_data/user_data_system.h"
#include "contexts/contexts.h"
#include "engine/storage/preferences.h"
#include "meta/level/level_service.h"
#include "meta/skins/skin_data.h"
#include "meta/skins/skin_keys.h"
#include "util/time/time_service.h"

namespace halvane {
namespace {

// A stored moment that cannot be read counts as long past.
DateTime LoadUnlockTime(const std::string& key, const SkinData& skin) {
    // A stored moment wins, so the wait does not start over with each load. Otherwise the unlock
    // order is read as seconds from now: 3600 means one hour ahead.
    if (engine::Preferences::Instance().HasKey(key)) return LoadPreference(key, DateTime());
    return TimeService::Instance().UtcNow() + std::chrono::seconds(skin.UnlockOrder);
}

}  // namespace

void AddSkinLevelUnlockSystem(ecs::Feature& feature, Contexts& contexts) {
    const auto skins = contexts.game.GetGroup(GameMatcher::SkinId());
    feature.AddReactive("SkinLevelUnlockSystem", contexts.game, GameMatcher::CurrentLevel().Added(), [skins] {
        const int completed = LevelService::CompletedLevels();
        for (GameEntity& skin : skins) {
            // For level skins the unlock order is a count of completed levels: a skin with 5
            // unlocks at 5 or more, so a jump past the number still unlocks it.
            if (skin.skinUnlockType().Value == SkinUnlockType::Level && completed >= skin.skinUnlockOrder().Value) {
                skin.isSkinUnlocked(true);
            }
        }
    });
}

void AddSkinTimeUnlockUserDataSystem(ecs::Feature& feature, Contexts& contexts) {
    GameContext& game = contexts.game;
    feature.Add<UserDataSystem<GameEntity>>(
        "SkinTimeUnlockUserDataSystem", PreferenceKey::OfGame(skin_keys::kUnlockTime), game,
        GameMatcher::SkinUnlockTime().Added(),
        [&game](const std::string& prefix) {
            for (GameEntity& skin : game.GetGroup(GameMatcher::SkinData())) {
                const SkinData& data = *skin.skinData().Value;
                // Other skins get no unlock time and so stay out of the group that the store step
                // and the timed check go through.
                if (data.UnlockType != SkinUnlockType::Time) continue;
                skin.AddSkinUnlockTime(LoadUnlockTime(prefix + data.Id, data));
            }
        },
        [&game](const std::string& prefix) {
            for (GameEntity& skin : game.GetGroup(GameMatcher::SkinUnlockTime())) {
                StorePreference(prefix + skin.skinId().Value, skin.skinUnlockTime().Value);
            }
        });
}

void AddSkinTimeUnlockSystem(ecs::Feature& feature, Contexts& contexts) {
    feature.AddExecute("SkinTimeUnlockSystem", [skins = contexts.game.GetGroup(GameMatcher::SkinUnlockTime())] {
        const DateTime now = TimeService::Instance().UtcNow();
        for (GameEntity& skin : skins) {
            // The moment itself counts as reached. The unlock time stays on the skin, so the flag
            // is simply set again on later passes.
            if (now >= skin.skinUnlockTime().Value) skin.isSkinUnlocked(true);
        }
    });
}

}  // namespace halvane
