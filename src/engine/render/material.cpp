/*
 * Finds a material's JSON by its name and reads it field by field into a Material, with one helper
 * for the four values that must lie between 0 and 1.
 */
#include "engine/render/material.h"

#include <fmt/core.h>

#include "engine/json/json_reader.h"

namespace halvane::engine {

std::shared_ptr<const Material> Material::LoadResource(const Resources& resources, std::string_view name) {
    return LoadJson<Material>(resources, fmt::format("materials/{}.json", name));
}

void ReadJson(const JsonReader& json, Material& material) {
    // An absent field is not read at all, so the target keeps what it had: 0.8 for the Smoothness
    // of a new Material, for instance.
    const auto readFraction = [&](std::string_view field, float& target) {
        if (json.Has(field)) json.Read(field, target, 0, 1);
    };
    json.ReadOptional("BaseColor", material.BaseColor);
    json.ReadOptional("EmissionColor", material.EmissionColor);
    json.ReadOptional("BaseMap", material.BaseMap);
    json.ReadOptional("Tiling", material.Tiling);
    readFraction("Smoothness", material.Smoothness);
    readFraction("Specular", material.Specular);
    readFraction("Metallic", material.Metallic);
    readFraction("Rim", material.Rim);
    json.ReadOptional("RimColor", material.RimColor);
    json.ReadOptional("Unlit", material.Unlit);
    json.ReadOptional("Transparent", material.Transparent);
    json.ReadOptional("DoubleSided", material.DoubleSided);
}

}  // namespace halvane::engine
