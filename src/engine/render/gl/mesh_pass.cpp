/*
 * Draws meshes one by one, each with a shader variant that suits its material. BeginScene stores
 * the camera's matrices, the light and the settings, and has to come before Draw, which gets its
 * program from UseProgram and its geometry from CopyOf. Programs are compiled at first use and
 * stay as long as the pass; geometry is uploaded once per mesh and stays until Sweep finds the
 * mesh expired.
 */
#include "engine/render/gl/mesh_pass.h"

#include "engine/math/math.h"
#include "engine/render/camera.h"
#include "engine/render/directional_light.h"
#include "engine/render/gl/mesh_shader.h"
#include "engine/scene/node.h"

namespace halvane::engine::gl {
namespace {

struct MeshVertex {
    Vector3 Position;
    Vector3 Normal;
    Vector2 Uv;
    Pixel Tint;
};

// Channels may be missing or shorter than the positions; the vertices beyond their end get the
// fallback.
template <class T>
T EntryOr(const std::vector<T>& channel, std::size_t index, const T& fallback) {
    return index < channel.size() ? channel[index] : fallback;
}

std::unique_ptr<Geometry> Upload(const Mesh& mesh) {
    std::vector<MeshVertex> vertices;
    vertices.reserve(mesh.Vertices.size());
    for (std::size_t index = 0; index < mesh.Vertices.size(); ++index) {
        vertices.push_back({mesh.Vertices[index], EntryOr(mesh.Normals, index, -kForward),
                            EntryOr(mesh.Uvs, index, Vector2(0)), Pixel::From(EntryOr(mesh.Colors, index, kWhite))});
    }
    const std::initializer_list<Attribute> attributes{{3, GL_FLOAT, offsetof(MeshVertex, Position)},
                                                      {3, GL_FLOAT, offsetof(MeshVertex, Normal)},
                                                      {2, GL_FLOAT, offsetof(MeshVertex, Uv)},
                                                      {4, GL_UNSIGNED_BYTE, offsetof(MeshVertex, Tint)}};
    auto geometry = std::make_unique<Geometry>(sizeof(MeshVertex), attributes);
    geometry->Upload(std::as_bytes(std::span(vertices)), std::as_bytes(std::span(mesh.Triangles)), GL_STATIC_DRAW);
    return geometry;
}

// The three modes as the coefficients of the shader's one formula.
Vector4 FogCurve(const RenderSettings& settings) {
    const float density = settings.FogDensity, log2e = std::numbers::log2e_v<float>;
    // The shader raises 2 instead of e, hence the factor log2(e). Density 0.1 becomes about 0.144,
    // and at distance 10 the clearness is 2 ^ -1.44, or 0.37.
    if (settings.FogMode == FogMode::Exponential) return {1, 0, density * log2e, 0};
    if (settings.FogMode == FogMode::ExponentialSquared) return {1, 0, 0, density * density * log2e};
    // Fog from 10 to 30 gives 1.5 and -0.05, so the clearness is 1 at 10, 0.5 at 20 and 0 at 30.
    // The lower bound avoids a division by zero when both ends are equal.
    const float range = std::max(1e-3f, settings.FogEnd - settings.FogStart);
    return {settings.FogEnd / range, -1 / range, 0, 0};
}

}  // namespace

void MeshPass::BeginScene(const Camera& camera, const DirectionalLight* light, const RenderSettings& settings) {
    _settings = settings;
    _toView = camera.WorldToView();
    _projection = camera.Projection();
    _lightColor = light ? light->LightColor : kBlack;
    // The light shines along its node's forward axis, so the way to it is the opposite. A w of 0
    // keeps the camera's position out of the product; only afterwards does w take the intensity.
    _toLight = _toView * Vector4(light ? light->GetNode().Rotation() * -kForward : kUp, 0);
    _toLight.w = light ? light->Intensity : 0;
}

void MeshPass::Draw(const MeshPtr& mesh, const Material& material, const PropertyBlock& overrides,
                    const Matrix4& transform) {
    const Matrix4 toView = _toView * transform;
    const float volume = glm::determinant(glm::mat3(toView));
    // A transform that flattens the mesh has no inverse, which the normals below need.
    if (volume == 0 || mesh->Triangles.empty()) return;

    Program& program = UseProgram(material);
    program.Set("toView", toView);
    // The inverse transpose keeps normals upright on unevenly scaled surfaces: a scale of 2 along
    // x halves their x instead of doubling it.
    program.Set("normalToView", Matrix4(glm::transpose(glm::inverse(glm::mat3(toView)))));
    program.Set("baseColor", overrides.Get<Color>(kBaseColorProperty).value_or(material.BaseColor));
    program.Set("emission", overrides.Get<Color>(kEmissionColorProperty).value_or(material.EmissionColor));
    program.Set("tiling", Vector4(material.Tiling, 0, 0));
    // Smoothness from 0 to 1 gives a highlight exponent from 1 to 32.
    program.Set("surface", Vector4(std::exp2(5 * material.Smoothness), material.Specular, material.Metallic,
                                   material.Transparent));
    program.Set("rimColor", Lerp(kBlack, material.RimColor, material.Rim));
    if (material.BaseMap) _textures.Bind(material.BaseMap.get(), GL_REPEAT);

    SetEnabled(GL_CULL_FACE, !material.DoubleSided);
    // A mirroring transform has a negative determinant and reverses the winding, so the front face
    // changes with it. This matters without culling too, because the glossy shader picks the
    // normal's side by gl_FrontFacing.
    glFrontFace(volume > 0 ? GL_CW : GL_CCW);
    CopyOf(mesh).Draw(0, mesh->Triangles.size());
}

void MeshPass::Sweep() {
    std::erase_if(_copies, [](const auto& entry) { return entry.first.expired(); });
    // The driver's compiler holds megabytes, and is rarely needed again once a scene has its shaders.
    if (std::exchange(_hasCompiled, false)) glReleaseShaderCompiler();
}

Program& MeshPass::UseProgram(const Material& material) {
    // These effects depend on the eye or on the side that is seen, so they cannot be worked out at
    // the vertices. Unlit materials get neither kind of lighting.
    const bool perPixel = material.Specular > 0 || material.Rim > 0 || material.Metallic > 0 || material.DoubleSided;
    const Variant variant{!material.Unlit && !perPixel, !material.Unlit && perPixel, material.BaseMap != nullptr,
                          material.Metallic > 0, _settings.Fog};
    if (!_programs.contains(variant)) {
        std::string defines;
        if (variant.Matte) defines += "#define MATTE\n";
        if (variant.Glossy) defines += "#define GLOSSY\n";
        if (variant.Textured) defines += "#define TEXTURED\n";
        if (variant.Metallic) defines += "#define METALLIC\n";
        if (variant.Fog) defines += "#define FOG\n";
        _programs.try_emplace(variant, kMeshVertexShader, kMeshFragmentShader, (defines + kDiffuseLight).c_str());
        _hasCompiled = true;
    }

    Program& program = _programs.at(variant);
    program.Use();
    // Uniforms belong to a program, which may last have been used in another scene, so they are
    // set at each use.
    program.Set("projection", _projection);
    program.Set("toLight", _toLight);
    program.Set("lightColor", _lightColor);
    program.Set("ambient", _settings.AmbientColor);
    program.Set("fogColor", _settings.FogColor);
    program.Set("fogCurve", FogCurve(_settings));
    return program;
}

const Geometry& MeshPass::CopyOf(const MeshPtr& mesh) {
    // A new key starts with a null pointer, which is filled here once. Later edits to a mesh
    // therefore do not reach its copy.
    std::unique_ptr<Geometry>& copy = _copies[mesh];
    if (!copy) copy = Upload(*mesh);
    return *copy;
}

}  // namespace halvane::engine::gl
