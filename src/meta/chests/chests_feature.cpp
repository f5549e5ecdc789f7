/*
 * Sets ChestReady anew at each win, from whether there is a prize to give and whether the level
 * falls in the configured sequence.
 */
#include "meta/chests/chests_feature.h"

#include "app/config/skin_config.h"
#include "contexts/contexts.h"
#include "meta/level/level_service.h"
#include "meta/skins/skin_service.h"

namespace halvane {

ChestsFeature::ChestsFeature(Contexts& contexts) {
    AddReactive("ChestSystem", contexts.game, GameMatcher::LevelComplete().Added(), [&contexts] {
        const ISkinConfig& config = contexts.config.skin();
        // Where chests without skins are disabled, they stop once no chest skin is locked.
        const bool hasPrize =
            config.ChestWithoutSkinsEnabled || !SkinService::GetLockedSkins(SkinUnlockType::Chest).empty();
        contexts.game.isChestReady(hasPrize &&
                                   LevelService::IsLevelInSequence(config.ChestLevelStart, config.ChestLevelInterval));
    });
}

}  // namespace halvane
