// The game's types of skin.
#pragma once

#include <string_view>

#include "engine/math/types.h"
#include "meta/skins/skin_data.h"

namespace halvane::engine {
class Template;
class Texture;
}  // namespace halvane::engine

namespace halvane::belvex {

struct SkinType {
    static constexpr std::string_view Ring = "Ring";
};

class RingSkinData final : public SkinData {
public:
    std::string Type() const override { return std::string(SkinType::Ring); }

    std::shared_ptr<const engine::Template> RingVisual;  // its root carries a RingVisual
};

// Two patterns for further types. The catalogue has neither.
class FirstExampleSkinData final : public SkinData {
public:
    std::string Type() const override { return "Color"; }

    halvane::Color Color;
};

class SecondExampleSkinData final : public SkinData {
public:
    std::string Type() const override { return "Texture"; }

    std::shared_ptr<const engine::Texture> Texture;
};

}  // namespace halvane::belvex
