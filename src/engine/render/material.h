// How a surface looks. One model covers plastic, rubber, metal and glass.
#pragma once

#include "engine/render/property_block.h"
#include "engine/render/texture.h"

namespace halvane::engine {

class JsonReader;

struct Material {
    // The surface's colour is this times the texture times the mesh's vertex colours.
    Color BaseColor = kWhite;
    Color EmissionColor = kBlack;  // added whatever the light
    std::shared_ptr<const Texture> BaseMap;
    Vector2 Tiling{1, 1};  // repeats of the texture

    // Each from 0 to 1. Without Specular, Metallic and Rim a surface is much cheaper to draw: right for a floor.
    float Smoothness = 0.8f;  // from a broad sheen to a small sharp highlight
    float Specular = 0.8f;    // the strength of the highlight
    float Metallic = 0;       // mirrors a bright studio, in the surface's colour
    float Rim = 0.35f;        // light along the outline
    Color RimColor = kWhite;

    bool Unlit = false;        // the surface's colour as it is
    bool Transparent = false;  // blends by the colour's alpha; highlights and the rim stay bright, as on glass
    bool DoubleSided = false;

    PropertyBlock Properties;

    // "materials/<name>.json", in which every field above but the properties may be given.
    static std::shared_ptr<const Material> LoadResource(const Resources& resources, std::string_view name);
};

using MaterialPtr = std::shared_ptr<const Material>;

void ReadJson(const JsonReader& json, Material& material);

}  // namespace halvane::engine
