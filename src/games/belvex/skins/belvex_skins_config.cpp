/*
 * Fills the skins config from its JSON resource: first the ring skins, then the pages that list
 * skins by id. Bad entries are reported on the JSON field at fault, so the message can point at
 * its place in the file.
 */
#include "games/belvex/skins/belvex_skins_config.h"

#include <set>

#include "engine/scene/template.h"

namespace halvane::belvex {
namespace {

std::shared_ptr<const RingSkinData> ReadRingSkin(const engine::JsonReader& json) {
    auto skin = std::make_shared<RingSkinData>();
    halvane::ReadJson(json, *skin);
    json.Read("RingVisual", skin->RingVisual);
    // A ring takes its look from this template, so a skin without one is refused while loading.
    if (!skin->RingVisual) json["RingVisual"].Fail("must name a template");
    return skin;
}

SkinPage ReadPage(const engine::JsonReader& json) {
    SkinPage page;
    json.Read("LocalizedName", page.LocalizedName);
    json.Read("Type", page.Type);
    json.Read("SkinIds", page.Skins.SkinIds);
    return page;
}

}  // namespace

void ReadJson(const engine::JsonReader& json, ScriptableBelvexSkinsConfig& config) {
    std::set<std::string> ids;
    for (const engine::JsonReader& entry : json["RingSkins"].Elements()) {
        const auto& skin = config.RingSkins.emplace_back(ReadRingSkin(entry));
        // The insertion yields false for an id already in the set, so the second of two equal ids
        // is the one reported.
        if (!ids.insert(skin->Id).second) entry["Id"].Fail("is already the id of another skin");
    }
    for (const engine::JsonReader& entry : json["SkinPages"].Elements()) config.SkinPages.push_back(ReadPage(entry));
}

}  // namespace halvane::belvex
