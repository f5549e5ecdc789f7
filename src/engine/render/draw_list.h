// 2D triangles in logical pixels (y up), merged into as few batches as their textures and clip rectangles allow.
#pragma once

#include <array>
#include <optional>

#include "engine/core/screen.h"
#include "engine/render/atlas.h"

namespace halvane::engine {

class Sprite;

// How a vertex uses its texture. Vertices of all three kinds share a batch.
enum class Paint : std::uint8_t {
    Textured,    // the texture times the colour
    Silhouette,  // the colour, in the shape of the texture's alpha
    Solid,       // the colour alone
};

struct DrawVertex {
    Vector2 Position{};
    Vector2 Uv{};
    Pixel Tint{255, 255, 255, 255};
    Paint Mode = Paint::Textured;
    float Depth = 0;  // z, for a list that is drawn in the world
};

struct DrawBatch {
    std::shared_ptr<const Texture> Source;  // null when every vertex is solid
    Rect Clip;
    std::uint32_t FirstIndex = 0;
    std::uint32_t IndexCount = 0;
};

struct SpriteStyle {
    Color Tint = kWhite;
    bool Silhouette = false;
    // Keeps the sprite's border at BorderScale local units per sprite unit, or less where the rectangle is too small.
    bool Sliced = false;
    float BorderScale = 1;
};

// Later triangles are drawn over earlier ones. A `transform` takes local x and y to logical pixels.
class DrawList {
public:
    static constexpr Rect kWholeScreen{{0, 0}, kScreenSize};

    // Keeps the memory, so filling the list again allocates nothing.
    void Clear();

    // Applies to what is added from now on.
    void SetClip(const Rect& clip) { _clip = clip; }

    // The indices count from the first of `vertices`. Without a texture the vertices are solid.
    void AddTriangles(const std::shared_ptr<const Texture>& texture, std::span<const DrawVertex> vertices,
                      std::span<const std::uint32_t> indices);
    // The corners go round the quad.
    void AddQuad(const std::shared_ptr<const Texture>& texture, const std::array<DrawVertex, 4>& corners);
    // Shows the region upright; one without a texture gives a solid rectangle.
    void AddRect(const Rect& rect, const Matrix4& transform, const TextureRegion& region, Color tint,
                 Paint mode = Paint::Textured);
    // Rasterises for the size of `rect` and the nearest power of two to the transform's scale: exact at rest, and the
    // same picture throughout a pulse or a pop.
    void AddSprite(const Sprite& sprite, const Rect& rect, const Matrix4& transform, const SpriteStyle& style = {});

    std::span<const DrawVertex> Vertices() const { return _vertices; }
    // For changing colours or positions after the fact, as a gradient does.
    std::span<DrawVertex> EditVertices() { return _vertices; }
    std::span<const std::uint32_t> Indices() const { return _indices; }
    std::span<const DrawBatch> Batches() const { return _batches; }

private:
    std::vector<DrawVertex> _vertices;
    std::vector<std::uint32_t> _indices;
    std::vector<DrawBatch> _batches;
    Rect _clip = kWholeScreen;
};

// One tint on top of another.
constexpr Color Multiply(Color first, Color second) {
    return {first.r * second.r, first.g * second.g, first.b * second.b, first.a * second.a};
}

// The power of two at which to rasterise something that `transform` scales. Text uses it as sprites do.
float RasterScale(const Matrix4& transform);

}  // namespace halvane::engine
