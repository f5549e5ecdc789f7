// Draws draw lists: the canvas, and the sprites, text and particles of the world.
#pragma once

#include <optional>

#include "engine/platform/letterbox.h"
#include "engine/render/draw_list.h"
#include "engine/render/gl/geometry.h"
#include "engine/render/gl/program.h"
#include "engine/render/gl/texture_cache.h"

namespace halvane::engine::gl {

class FlatPass {
public:
    explicit FlatPass(TextureCache& textures);

    // Clips the batches when it is told where the screen is. Returns the number of draw calls.
    int Draw(const DrawList& list, const Matrix4& toClipSpace, const Letterbox* screen = nullptr);

private:
    Program& ProgramFor(const DrawBatch& batch);

    TextureCache& _textures;
    Geometry _geometry;
    std::optional<Program> _textured;
    std::optional<Program> _solid;
};

}  // namespace halvane::engine::gl
