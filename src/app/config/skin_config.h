// A game's settings for the price and the unlocking of skins.
#pragma once

#include <string>
#include <vector>

#include "app/config/config_file.h"
#include "app/config/remote_config.h"
#include "engine/audio/audio_clip.h"
#include "engine/canvas/image.h"
#include "engine/scene/template.h"
#include "meta/skins/skin_unlock_type.h"

namespace halvane {

// The cell that the skin screen shows for skins of one unlock type.
struct SkinScreenViewConfig {
    SkinUnlockType Type{};
    std::shared_ptr<const engine::Template> Base;
};

struct ISkinConfig : SearchableConfigObject {
    int AdReward = 0;  // currency for a rewarded video
    int BaseThemeCost = 0;
    int ThemeCostIncrease = 0;
    int SkinUnlockLevel = 0;  // from which the skin button shows
    Color TileBackgroundColor;
    std::string SkinUnlockOrder;
    std::vector<int> SpecificThemeCost;
    std::vector<SkinScreenViewConfig> SelectionTemplates;

    engine::ImageMaterial SkinProgressLockedIcon{};
    engine::ImageMaterial SkinProgressUnlockedIcon{};
    engine::ImageMaterial SkinProgressUnlockableIcon{};
    int MinLevelForProgressSkin = 0;
    int MinProgress = 0;  // that one level adds
    int MaxProgress = 0;
    std::shared_ptr<const engine::AudioClip> SkinFull;

    bool ChestWithoutSkinsEnabled = false;
    int ChestLevelStart = 0;
    int ChestLevelInterval = 0;
    int ChestMinCurrency = 0;
    int ChestMaxCurrency = 0;
};

struct PrefabSkinConfig final : ISkinConfig, IRemoteConfig, ConfigFile<PrefabSkinConfig> {
    void Update() override;
};

void ReadJson(const engine::JsonReader& json, SkinUnlockType& type);
void ReadJson(const engine::JsonReader& json, ISkinConfig& config);

}  // namespace halvane
