#include "meta/skins/skin_feature.h"

#include "meta/skins/owed_skin.h"
#include "meta/skins/skin_initialize_system.h"
#include "meta/skins/skin_markers.h"
#include "meta/skins/skin_migration.h"
#include "meta/skins/skin_unlocking.h"
#include "meta/skins/skin_user_data.h"
#include "services/tracking/tracking_systems.h"

namespace halvane {

// Each step builds on what the earlier ones restored: the selection falls back on an unlocked skin, the previous
// selection on the selection, and prices and markers count what is owned.
SkinFeature::SkinFeature(Contexts& contexts) {
    Add<SkinInitializeSystem>(contexts);
    AddSkinUserDataMigrationSystem(*this, contexts);
    AddSkinSeenUserDataSystem(*this, contexts);
    AddSkinUnlockedUserDataSystem(*this, contexts);
    AddSelectedSkinUserDataSystem(*this, contexts);
    AddSkinUnlockableUserDataSystem(*this, contexts);
    AddSkinTimeUnlockUserDataSystem(*this, contexts);
    AddSkinProgressUserDataSystems(*this, contexts);
    AddSkinLevelUnlockSystem(*this, contexts);
    AddPreviousSelectedSkinUserDataSystem(*this, contexts);
    AddOwedSkinSystem(*this, contexts);
    AddSkinCostSystem(*this, contexts);
    AddUnseenSkinsSystem(*this, contexts);
    AddSkinCanPurchaseSystem(*this, contexts);
    AddSkinTimeUnlockSystem(*this, contexts);
    AddTrackSkinSelectedSystem(*this, contexts);
    AddTrackSkinUnlockedSystem(*this, contexts);
}

}  // namespace halvane
