// The resource "Belvex SkinsConfig": the ring skins, and the pages of the skin screen.
#pragma once

#include "app/config/config_file.h"
#include "app/config/skins_config.h"
#include "games/belvex/skins/skin_records.h"

namespace halvane::belvex {

class IBelvexSkinsConfig {
public:
    virtual ~IBelvexSkinsConfig() = default;

    std::vector<std::shared_ptr<const RingSkinData>> RingSkins;
};

struct ScriptableBelvexSkinsConfig final : IBelvexSkinsConfig, ISkinsConfig, ConfigFile<ScriptableBelvexSkinsConfig> {
    std::vector<SkinDataPtr> GetSkins() const override { return {RingSkins.begin(), RingSkins.end()}; }
};

void ReadJson(const engine::JsonReader& json, ScriptableBelvexSkinsConfig& config);

}  // namespace halvane::belvex
