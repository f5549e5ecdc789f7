// The game's own settings, from "Belvex Config": colours, sounds and the sizes of the stages.
#pragma once

#include "app/config/config_file.h"
#include "engine/audio/audio_clip.h"
#include "engine/render/gradient.h"
#include "util/layers.h"

namespace halvane::belvex {

// A level's look as a pair: the plain colour behind the field and a gradient. LevelColors lists
// them.
struct ColorData {
    Color Background;
    engine::Gradient Gradient;
};

class IBelvexConfig {
public:
    SingleLayer RingLayer;
    SingleLayer RodLayer;
    SingleLayer RingOnRodLayer;

    std::vector<Color> RingColors;
    std::vector<ColorData> LevelColors;

    // Const and shared, so a holder keeps its clip alive but cannot change it. All five are null
    // until a clip is assigned.
    std::shared_ptr<const engine::AudioClip> RingSound;
    std::shared_ptr<const engine::AudioClip> RingSlideSound;
    std::shared_ptr<const engine::AudioClip> StarSound;
    std::shared_ptr<const engine::AudioClip> RingInHoleSound;
    std::shared_ptr<const engine::AudioClip> VictorySound;

    std::vector<int> StageCounts;

    // The colours repeat.
    Color RingColor(int ringId) const;
};

// Joins the plain settings to the file base, which takes the finished type as its parameter. Code
// that only reads settings can take an IBelvexConfig.
struct ScriptableBelvexConfig final : IBelvexConfig, ConfigFile<ScriptableBelvexConfig> {};

void ReadJson(const engine::JsonReader& json, ColorData& colors);
void ReadJson(const engine::JsonReader& json, IBelvexConfig& config);

}  // namespace halvane::belvex
