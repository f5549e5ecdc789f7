/*
 * Draws a list of flat, tinted triangles, batch by batch, with or without a picture. Draw uploads
 * the vertices and indices of the whole list once, then gives each batch its clip, its program and
 * its texture before drawing its range of indices. ProgramFor builds the two programs from the
 * same shaders, told apart by TEXTURED.
 */
#include "engine/render/gl/flat_pass.h"

namespace halvane::engine::gl {
namespace {

// The tint is multiplied by its alpha here. Multiplying `paint` by 255 brings back the mode byte,
// and the steps at 0.5 and 1.5 turn 0, 1 and 2 into (0, 0), (1, 0) and (1, 1).
constexpr const char* kVertexShader = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in float depth;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 tint;
layout(location = 4) in float paint;
uniform mat4 toClipSpace;
out vec2 vUv;
out vec4 vTint;
flat out vec2 vSilhouetteAndSolid;

void main() {
    gl_Position = toClipSpace * vec4(position, depth, 1.0);
    vUv = uv;
    vTint = vec4(tint.rgb * tint.a, tint.a);
    vSilhouetteAndSolid = step(vec2(0.5, 1.5), vec2(paint * 255.0));
})";

// Mode 0 tints the picture, mode 1 fills its silhouette with the tint, as coverage lifts the
// colour to at least the texel's alpha, and mode 2 ignores the picture, as coverage is 1.
constexpr const char* kFragmentShader = R"(
in vec2 vUv;
in vec4 vTint;
flat in vec2 vSilhouetteAndSolid;
uniform sampler2D picture;
out vec4 color;

void main() {
    color = vTint;
#ifdef TEXTURED
    vec4 texel = texture(picture, vUv);
    float coverage = max(texel.a, vSilhouetteAndSolid.y);
    color *= vec4(max(texel.rgb, coverage * vSilhouetteAndSolid.x), coverage);
#endif
})";

}  // namespace

FlatPass::FlatPass(TextureCache& textures)
    : _textures(textures),
      _geometry(sizeof(DrawVertex), {{2, GL_FLOAT, offsetof(DrawVertex, Position)},
                                     {1, GL_FLOAT, offsetof(DrawVertex, Depth)},
                                     {2, GL_FLOAT, offsetof(DrawVertex, Uv)},
                                     {4, GL_UNSIGNED_BYTE, offsetof(DrawVertex, Tint)},
                                     {1, GL_UNSIGNED_BYTE, offsetof(DrawVertex, Mode)}}) {}

// Without a `screen` nothing is clipped. Returns the number of draw calls; face culling stays off
// afterwards.
int FlatPass::Draw(const DrawList& list, const Matrix4& toClipSpace, const Letterbox* screen) {
    if (list.Batches().empty()) return 0;
    glDisable(GL_CULL_FACE);
    SetEnabled(GL_SCISSOR_TEST, screen != nullptr);
    _geometry.Upload(std::as_bytes(list.Vertices()), std::as_bytes(list.Indices()), GL_STREAM_DRAW);

    for (const DrawBatch& batch : list.Batches()) {
        if (screen) {
            const glm::ivec2 from = screen->ToPixels(batch.Clip.Min()), to = screen->ToPixels(batch.Clip.Max());
            // glScissor rejects negative sizes, so an inverted clip, such as 120 to 100, becomes 0
            // wide and draws nothing.
            glScissor(from.x, from.y, std::max(0, to.x - from.x), std::max(0, to.y - from.y));
        }
        Program& program = ProgramFor(batch);
        program.Use();
        // Uniforms belong to a program, and the program can change from batch to batch.
        program.Set("toClipSpace", toClipSpace);
        if (batch.Source) _textures.Bind(batch.Source.get(), GL_CLAMP_TO_EDGE);
        _geometry.Draw(batch.FirstIndex, batch.IndexCount);
    }
    glDisable(GL_SCISSOR_TEST);
    return int(list.Batches().size());
}

Program& FlatPass::ProgramFor(const DrawBatch& batch) {
    std::optional<Program>& program = batch.Source ? _textured : _solid;
    // Built at the first batch that needs it, and kept.
    if (!program) program.emplace(kVertexShader, kFragmentShader, batch.Source ? "#define TEXTURED\n" : "");
    return *program;
}

}  // namespace halvane::engine::gl
