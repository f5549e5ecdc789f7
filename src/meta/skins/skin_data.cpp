/*
 * Reads the fields common to all skins from a catalogue entry, and refuses an id that the saves
 * could not hold.
 */
#include "meta/skins/skin_data.h"

#include "app/config/skin_config.h"
#include "engine/render/sprite.h"
#include "util/strings.h"

namespace halvane {

void ReadJson(const engine::JsonReader& json, SkinData& skin) {
    // Read first, because the test below splits it: "red,blue" gives two names, which differs from
    // a list holding just the id.
    json.Read("Id", skin.Id);
    // The saves keep ids in comma lists.
    if (SplitList(skin.Id) != std::vector{skin.Id}) json["Id"].Fail("must be a name without commas or outer blanks");
    json.Read("LocalizedName", skin.LocalizedName);
    json.Read("UnlockOrder", skin.UnlockOrder);
    json.ReadOptional("UnlockedByDefault", skin.UnlockedByDefault);
    json.Read("UnlockType", skin.UnlockType);
    json.Read("Icon", skin.Icon);
    json.ReadOptional("ProgressIconOverride", skin.ProgressIconOverride);
}

}  // namespace halvane
