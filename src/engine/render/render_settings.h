// What applies to the whole scene: ambient light, fog and the quality of the picture.
#pragma once

#include <memory>
#include <string_view>

#include "engine/math/types.h"

namespace halvane::engine {

class Resources;

enum class FogMode { Linear, Exponential, ExponentialSquared };

struct RenderSettings {
    // With a white light, an ambient grey of about 0.6 and an intensity of about 0.45 show colours as they are.
    Color AmbientColor{0.6f, 0.6f, 0.62f};

    // Fog covers meshes, by their distance in front of the camera.
    bool Fog = false;
    Color FogColor{0.5f, 0.5f, 0.5f};
    engine::FogMode FogMode = FogMode::Linear;
    float FogDensity = 0.01f;  // for the exponential modes
    float FogStart = 0;        // for the linear mode
    float FogEnd = 300;
};

struct RenderPipeline {
    // Samples per pixel of the scene; 1 for no multisampling. The device may offer fewer.
    int Samples = 4;

    // "configs/<name>.json": {"Samples": 4}.
    static std::shared_ptr<const RenderPipeline> LoadResource(const Resources& resources, std::string_view name);
};

}  // namespace halvane::engine
