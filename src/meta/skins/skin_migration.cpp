/*
 * Moves skin data from the old shared keys to the running game's keys at initialize, if the game
 * is active. Lists are merged, progress keeps the larger number, and selections are copied unless
 * a new one exists. The skin entities must exist by then, because the selection keys are built
 * from their types.
 */
#include "meta/skins/skin_migration.h"

#include <algorithm>

#include "app/user_data/preference_values.h"
#include "contexts/contexts.h"
#include "engine/storage/preferences.h"
#include "meta/skins/skin_keys.h"
#include "meta/skins/skin_service.h"
#include "util/strings.h"

namespace halvane {
namespace {

using engine::Preferences;

// One value's two places. The old key has "Game" where the new one has the game's name.
struct Keys {
    explicit Keys(std::string_view suffix, const std::string& skinType = {})
        : Old("Game" + std::string(suffix) + skinType), New(PreferenceKey::OfGame(suffix).Resolve() + skinType) {}

    std::string Old;
    std::string New;
};

bool Contains(const std::vector<std::string>& ids, const std::string& id) {
    return std::ranges::find(ids, id) != ids.end();
}

// False when there was no old list.
bool CombineCSVsMigration(Preferences& store, const Keys& keys) {
    // Old ids come first and repeats are dropped: old "a,b" and new "b,c" give "a,b,c".
    if (!store.HasKey(keys.Old)) return false;
    std::vector<std::string> ids;
    for (const std::string& id : SplitList(store.GetString(keys.Old) + "," + store.GetString(keys.New))) {
        if (!Contains(ids, id)) ids.push_back(id);
    }
    // Writing before deleting means that a stop in between only repeats the merge, with the same
    // result.
    store.SetString(keys.New, JoinList(ids));
    store.DeleteKey(keys.Old);
    return true;
}

void MigrateSkinProgress(Preferences& store, const Keys& keys) {
    if (!store.HasKey(keys.Old)) return;
    const int old = store.GetInt(keys.Old);
    // Old 40 and new 25 give 40. With no new value the default is the old one, so it is carried
    // over as it is.
    store.SetInt(keys.New, std::max(old, store.GetInt(keys.New, old)));
    store.DeleteKey(keys.Old);
}

// The old key stays, for the other games.
void MigrateSelectedSkin(Preferences& store, const Keys& keys) {
    if (store.HasKey(keys.Old) && !store.HasKey(keys.New)) store.SetString(keys.New, store.GetString(keys.Old));
}

// Unlike a selection, the old key goes, and a skin that is already owned is not kept as a progress
// skin.
void MigrateProgressSkin(Preferences& store, const Keys& keys, const std::vector<std::string>& owned) {
    MigrateSelectedSkin(store, keys);
    store.DeleteKey(keys.Old);
    if (Contains(owned, store.GetString(keys.New))) store.DeleteKey(keys.New);
}

void Migrate(Preferences& store) {
    using namespace skin_keys;
    // Remembered here because the merge deletes the old key that it tests.
    const bool hadUnlockable = CombineCSVsMigration(store, Keys(kUnlockable));
    CombineCSVsMigration(store, Keys(kUnlocked));
    CombineCSVsMigration(store, Keys(kSeen));
    MigrateSkinProgress(store, Keys(kProgress));
    if (hadUnlockable) {
        // Read after the unlocked lists are merged, so it covers ids from both.
        const std::vector<std::string> owned = SplitList(store.GetString(Keys(kUnlocked).New));
        MigrateProgressSkin(store, Keys(kProgressPreviousSkin), owned);
        MigrateProgressSkin(store, Keys(kProgressCurrentSkin), owned);
    }
    for (const std::string& type : SkinService::GetSkinTypes()) {
        MigrateSelectedSkin(store, Keys(kPreviousSelected, type));
        MigrateSelectedSkin(store, Keys(kSelected, type));
    }
}

}  // namespace

void AddSkinUserDataMigrationSystem(ecs::Feature& feature, Contexts& contexts) {
    feature.AddInitialize("SkinUserDataMigrationSystem", [&contexts] {
        if (contexts.app.isActiveGame()) Migrate(Preferences::Instance());
    });
}

}  // namespace halvane
