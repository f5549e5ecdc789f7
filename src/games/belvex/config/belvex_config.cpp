/*
 * Fills the game's config from JSON, field by field, and picks a ring's colour by its id.
 */
#include "games/belvex/config/belvex_config.h"

#include "util/collections.h"

namespace halvane::belvex {
namespace {

SingleLayer ReadLayer(const engine::JsonReader& json, std::string_view field) {
    // Layer 0 stands if Read leaves the index untouched.
    int index = 0;
    json.Read(field, index, 0, 31);
    return SingleLayer(index);
}

}  // namespace

Color IBelvexConfig::RingColor(int ringId) const {
    return GetAtIndexWrapped(RingColors, ringId);
}

void ReadJson(const engine::JsonReader& json, ColorData& colors) {
    json.Read("Background", colors.Background);
    json.Read("Gradient", colors.Gradient);
}

// The three layers go through ReadLayer, since the JSON holds an index and the config a
// SingleLayer. The other fields are read straight into their places.
void ReadJson(const engine::JsonReader& json, IBelvexConfig& config) {
    config.RingLayer = ReadLayer(json, "RingLayer");
    config.RodLayer = ReadLayer(json, "RodLayer");
    config.RingOnRodLayer = ReadLayer(json, "RingOnRodLayer");
    json.Read("RingColors", config.RingColors);
    json.Read("LevelColors", config.LevelColors);
    json.Read("RingSound", config.RingSound);
    json.Read("RingSlideSound", config.RingSlideSound);
    json.Read("StarSound", config.StarSound);
    json.Read("RingInHoleSound", config.RingInHoleSound);
    json.Read("VictorySound", config.VictorySound);
    json.Read("StageCounts", config.StageCounts);
}

}  // namespace halvane::belvex
