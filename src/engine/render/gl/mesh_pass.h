// Draws meshes, and keeps the device's copies of them.
#pragma once

#include "engine/render/gl/geometry.h"
#include "engine/render/gl/program.h"
#include "engine/render/gl/texture_cache.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/render_settings.h"

namespace halvane::engine {
class Camera;
class DirectionalLight;
}  // namespace halvane::engine

namespace halvane::engine::gl {

class MeshPass {
public:
    explicit MeshPass(TextureCache& textures) : _textures(textures) {}

    // `light` may be null.
    void BeginScene(const Camera& camera, const DirectionalLight* light, const RenderSettings& settings);
    void Draw(const MeshPtr& mesh, const Material& material, const PropertyBlock& overrides, const Matrix4& transform);

    // Frees the copies of meshes that are gone.
    void Sweep();
    int Count() const { return int(_copies.size()); }

private:
    struct Variant {
        bool Matte, Glossy, Textured, Metallic, Fog;

        // NOLINTNEXTLINE(modernize-use-nullptr): the 0 is one that the compiler writes
        auto operator<=>(const Variant&) const = default;
    };

    Program& UseProgram(const Material& material);
    const Geometry& CopyOf(const MeshPtr& mesh);

    TextureCache& _textures;
    std::map<Variant, Program> _programs;
    bool _hasCompiled = false;  // since the last sweep
    std::map<std::weak_ptr<const Mesh>, std::unique_ptr<Geometry>, std::owner_less<>> _copies;

    RenderSettings _settings;
    Matrix4 _toView{1};
    Matrix4 _projection{1};
    Vector4 _toLight{};
    Color _lightColor;
};

}  // namespace halvane::engine::gl
