/*
 * Fills the Game context with the catalogue's skins when the feature initialises. Ownership is set
 * from the defaults alone; the systems that SkinFeature adds after this one deal with the saved
 * state.
 */
#include "meta/skins/skin_initialize_system.h"

#include "app/config/skins_config.h"
#include "contexts/contexts.h"
#include "meta/skins/skin_service.h"

namespace halvane {

void SkinInitializeSystem::Initialize() {
    CreateSkins(_contexts.config.skinsConfig().value->GetSkins());
}

void SkinInitializeSystem::CreateSkins(const std::vector<SkinDataPtr>& skins) {
    for (const SkinDataPtr& data : skins) {
        GameEntity& skin = CreateSkinEntity(data);
        skin.isSkinUnlocked(data->UnlockedByDefault);
        // A skin owned from the start also counts as seen, so it does not raise the unseen marker.
        skin.isSkinSeen(data->UnlockedByDefault);
    }
}

GameEntity& SkinInitializeSystem::CreateSkinEntity(const SkinDataPtr& data) {
    GameEntity& skin = _contexts.game.CreateEntity();
    skin.isSkinInitializing(true);
    skin.AddSkinId(data->Id);
    skin.AddSkinType(data->Type());
    skin.AddSkinData(data);
    skin.AddSkinUnlockType(data->UnlockType);
    // -1 means that no order is configured, and the entry's own value stands. The data is updated
    // before the component is added, so both hold the same order.
    if (const int order = SkinService::GetSkinUnlockOrder(data->Id); order != -1) data->UnlockOrder = order;
    skin.AddSkinUnlockOrder(data->UnlockOrder);
    return skin;
}

}  // namespace halvane
