// Packs small pictures (sprites, glyphs) into shared textures, so that a whole canvas is drawn in a few batches.
#pragma once

#include "engine/core/service.h"
#include "engine/render/texture.h"

namespace halvane::engine {

// A part of a texture. It keeps the texture alive, so geometry made from it never goes bad.
struct TextureRegion {
    std::shared_ptr<const Texture> Source;
    Rect Uv{{0, 0}, {1, 1}};  // Position is the top left corner
};

class Atlas : public Service<Atlas> {
public:
    // Copies the picture in. One that is too large to share a page gets a texture of its own.
    TextureRegion Add(const Texture& picture);

    // The window's real pixels per logical pixel: rasterise at the logical size times this.
    float PixelScale() const { return _pixelScale; }

    // Changes, between frames, when the pixel scale does or the atlas starts afresh. Whoever keeps regions, or
    // geometry made from them, should then make them again.
    std::uint32_t Generation() const { return _generation; }

    // For the engine's loop.
    void SetPixelScale(float scale);
    void BeginFrame();

private:
    // A row of pictures of about the same height.
    struct Shelf {
        int Top = 0, Height = 0, Used = 0;
    };

    int PageSize() const;
    Shelf& FindShelf(int width, int height);
    void StartAfresh();

    float _pixelScale = 1;
    std::uint32_t _generation = 0;
    std::shared_ptr<Texture> _page;
    std::vector<Shelf> _shelves;
    int _pageCount = 0;
};

}  // namespace halvane::engine
