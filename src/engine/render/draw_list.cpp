/*
 * Collects triangles into one vertex array and one index array, cut into batches by texture and
 * clip rectangle. AddSprite chooses between one rectangle and a grid of nine, AddRect makes four
 * corners of a rectangle, and both end in AddTriangles, which alone opens or extends a batch. The
 * clip in force when triangles arrive decides their batch, so SetClip has to come first.
 */
#include "engine/render/draw_list.h"

#include "engine/math/math.h"
#include "engine/render/sprite.h"

namespace halvane::engine {
namespace {

constexpr std::array<std::uint32_t, 6> kQuadIndices{0, 1, 2, 0, 2, 3};
// Magnifying a picture by up to this much does not show.
constexpr float kUnseenMagnification = 1.25f;

// Corners that cross give a size of zero, never a negative one.
Rect Between(Vector2 min, Vector2 max) {
    return {min, glm::max(max - min, 0.0f)};
}

void AddSliced(DrawList& list, const Sprite& sprite, const Rect& rect, const Matrix4& transform,
               const SpriteStyle& style, Paint mode) {
    const SpriteBorder& border = sprite.Border();
    const Vector2 low(border.Left, border.Bottom), high(border.Right, border.Top);
    // The largest scale at which opposite borders still fit: borders of 20 and 20 in a width of 30
    // allow 0.75, so each is drawn 15 wide and the middle column is skipped. The floor avoids
    // dividing by zero where an axis has no border.
    const Vector2 room = rect.Size / glm::max(low + high, 1e-3f);
    const float scale = std::min({style.BorderScale, room.x, room.y});
    const TextureRegion region = sprite.Region(scale * RasterScale(transform));

    const std::array<Vector2, 4> cuts{rect.Min(), rect.Min() + low * scale, rect.Max() - high * scale, rect.Max()};
    const std::array<Vector2, 4> parts{Vector2(0), low / sprite.Size(), 1.0f - high / sprite.Size(), Vector2(1)};
    for (std::size_t y = 0; y < 3; ++y) {
        for (std::size_t x = 0; x < 3; ++x) {
            const Rect cell = Between({cuts[x].x, cuts[y].y}, {cuts[x + 1].x, cuts[y + 1].y});
            if (cell.Size.x <= 0 || cell.Size.y <= 0) continue;
            // Cells count from the bottom but v runs downwards, so rows are flipped: with a bottom
            // border of 8 on a sprite 32 high, the lowest row takes v from 0.75 to 1.
            const Rect part = Between({parts[x].x, 1 - parts[y + 1].y}, {parts[x + 1].x, 1 - parts[y].y});
            const Rect uv{region.Uv.Position + part.Position * region.Uv.Size, part.Size * region.Uv.Size};
            list.AddRect(cell, transform, {region.Source, uv}, style.Tint, mode);
        }
    }
}

}  // namespace

void DrawList::Clear() {
    _vertices.clear();
    _indices.clear();
    _batches.clear();
    _clip = kWholeScreen;
}

void DrawList::AddTriangles(const std::shared_ptr<const Texture>& texture, std::span<const DrawVertex> vertices,
                            std::span<const std::uint32_t> indices) {
    if (indices.empty()) return;
    // Untextured triangles fit any batch with the same clip, and a batch still without a texture
    // accepts any: solid, A, solid, B makes two batches.
    const auto fits = [&](const DrawBatch& batch) {
        return batch.Clip == _clip && (!texture || !batch.Source || batch.Source == texture);
    };
    if (_batches.empty() || !fits(_batches.back()))
        _batches.push_back({texture, _clip, std::uint32_t(_indices.size())});

    DrawBatch& batch = _batches.back();
    if (!batch.Source) batch.Source = texture;
    batch.IndexCount += std::uint32_t(indices.size());
    // Must run before the vertices are appended, while the array's size is still the position of
    // the first new one.
    for (const std::uint32_t index : indices) _indices.push_back(std::uint32_t(_vertices.size()) + index);
    for (DrawVertex vertex : vertices) {
        // The batch may carry another call's texture, which these vertices must not sample.
        if (!texture) vertex.Mode = Paint::Solid;
        _vertices.push_back(vertex);
    }
}

void DrawList::AddQuad(const std::shared_ptr<const Texture>& texture, const std::array<DrawVertex, 4>& corners) {
    AddTriangles(texture, corners, kQuadIndices);
}

void DrawList::AddRect(const Rect& rect, const Matrix4& transform, const TextureRegion& region, Color tint,
                       Paint mode) {
    const Pixel color = Pixel::From(tint);
    const auto corner = [&](float x, float y) {
        const Vector2 position = transform * Vector4(rect.Position + rect.Size * Vector2(x, y), 0, 1);
        return DrawVertex{position, region.Uv.Position + region.Uv.Size * Vector2(x, 1 - y), color, mode};
    };
    AddQuad(region.Source, {corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)});
}

void DrawList::AddSprite(const Sprite& sprite, const Rect& rect, const Matrix4& transform, const SpriteStyle& style) {
    if (rect.Size.x <= 0 || rect.Size.y <= 0) return;
    const Paint mode = style.Silhouette ? Paint::Silhouette : Paint::Textured;
    if (style.Sliced && sprite.HasBorder()) return AddSliced(*this, sprite, rect, transform, style, mode);

    // The larger stretch decides the raster size, so that neither axis is short of pixels.
    const Vector2 stretch = rect.Size / sprite.Size();
    AddRect(rect, transform, sprite.Region(std::max(stretch.x, stretch.y) * RasterScale(transform)), style.Tint, mode);
}

float RasterScale(const Matrix4& transform) {
    const float scale = std::max(glm::length(Vector2(transform[0])), glm::length(Vector2(transform[1])));
    // Rounds up to a power of two after the tolerance: 1 and 1.25 give 1, while 1.3 gives 2. The
    // floor keeps the logarithm finite for a transform that collapses to nothing.
    return std::exp2(std::ceil(std::log2(std::max(1e-3f, scale) / kUnseenMagnification)));
}

}  // namespace halvane::engine
