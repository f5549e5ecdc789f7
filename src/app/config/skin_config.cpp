/*
 * Fills the skin config from JSON and applies remote overrides to its numbers and its unlock
 * order. Small readers for a material, an unlock type and a screen cell handle the nested values
 * that the main ReadJson meets. Colors, templates, icons, the sound, the list of specific costs
 * and the switch for chests without skins have no remote key.
 */
#include "app/config/skin_config.h"

#include <limits>

namespace halvane {
namespace {

// Starts from a default material and reads both keys as optional, so an empty object is a valid
// icon setting.
engine::ImageMaterial ReadMaterial(const engine::JsonReader& json) {
    engine::ImageMaterial material;
    json.ReadOptional("Tint", material.Tint);
    json.ReadOptional("Silhouette", material.Silhouette);
    return material;
}

}  // namespace

// An overload on the enum type, so that a field of this type can be read by key like a number or a
// string, as the cell reader below does.
void ReadJson(const engine::JsonReader& json, SkinUnlockType& type) {
    using enum SkinUnlockType;
    // A new unlock type needs a line here as well, or no config can name it.
    type = json.AsEnum<SkinUnlockType>({{"Disabled", Disabled},
                                        {"Money", Money},
                                        {"Level", Level},
                                        {"Instagram", Instagram},
                                        {"Progress", Progress},
                                        {"Buy", Buy},
                                        {"Chest", Chest},
                                        {"Rewarded", Rewarded},
                                        {"RewardedRandom", RewardedRandom},
                                        {"Time", Time}});
}

// Reads one element of SelectionTemplates, which ties an unlock type to the template of its cell.
static void ReadJson(const engine::JsonReader& json, SkinScreenViewConfig& cell) {
    json.Read("Type", cell.Type);
    json.Read("Base", cell.Base);
}

void ReadJson(const engine::JsonReader& json, ISkinConfig& config) {
    json.Read("AdReward", config.AdReward);
    json.Read("BaseThemeCost", config.BaseThemeCost);
    json.Read("ThemeCostIncrease", config.ThemeCostIncrease);
    json.Read("SkinUnlockLevel", config.SkinUnlockLevel);
    json.Read("TileBackgroundColor", config.TileBackgroundColor);
    // Kept as plain text here; nothing in this function checks what it contains.
    json.Read("SkinUnlockOrder", config.SkinUnlockOrder);
    json.Read("SpecificThemeCost", config.SpecificThemeCost);
    json.Read("SelectionTemplates", config.SelectionTemplates);
    // The whole material is replaced, not merged into the one the config had.
    config.SkinProgressLockedIcon = ReadMaterial(json["SkinProgressLockedIcon"]);
    config.SkinProgressUnlockedIcon = ReadMaterial(json["SkinProgressUnlockedIcon"]);
    config.SkinProgressUnlockableIcon = ReadMaterial(json["SkinProgressUnlockableIcon"]);
    json.Read("MinLevelForProgressSkin", config.MinLevelForProgressSkin);
    json.Read("MinProgress", config.MinProgress);
    json.Read("MaxProgress", config.MaxProgress);
    json.Read("SkinFull", config.SkinFull);
    json.Read("ChestWithoutSkinsEnabled", config.ChestWithoutSkinsEnabled);
    json.Read("ChestLevelStart", config.ChestLevelStart);
    json.Read("ChestLevelInterval", config.ChestLevelInterval);
    json.Read("ChestMinCurrency", config.ChestMinCurrency);
    // Read after the minimum, which is its lower bound: with a minimum of 50, the value 50 is
    // allowed and gives a fixed amount, while 40 is out of range.
    json.Read("ChestMaxCurrency", config.ChestMaxCurrency, config.ChestMinCurrency, std::numeric_limits<int>::max());
}

// Each key stands alone. If the document has "Skin.AdReward" but not "Skin.BaseThemeCost", the
// reward changes, the cost stays and an error is logged for it.
void PrefabSkinConfig::Update() {
    const RemoteOverrides remote("Skin");
    remote.Read("AdReward", AdReward);
    remote.Read("BaseThemeCost", BaseThemeCost);
    remote.Read("ThemeCostIncrease", ThemeCostIncrease);
    remote.Read("SkinUnlockLevel", SkinUnlockLevel);
    // The one text value here. A remote null is accepted and leaves the order empty, unlike a
    // missing key, which keeps it.
    remote.Read("SkinUnlockOrder", SkinUnlockOrder);
    remote.Read("MinLevelForProgressSkin", MinLevelForProgressSkin);
    remote.Read("MinProgress", MinProgress);
    remote.Read("MaxProgress", MaxProgress);
    remote.Read("ChestLevelStart", ChestLevelStart);
    remote.Read("ChestLevelInterval", ChestLevelInterval);
    remote.Read("ChestMinCurrency", ChestMinCurrency);
    remote.Read("ChestMaxCurrency", ChestMaxCurrency);
}

}  // namespace halvane
