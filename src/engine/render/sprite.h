// A named picture that is rasterised at the size it is shown and packed into the atlas.
#pragma once

#include "engine/render/atlas.h"
#include "engine/render/image_file.h"

namespace halvane::engine {

// The edges of a sprite that keep their size when it is stretched, in the sprite's units.
struct SpriteBorder {
    float Top = 0, Right = 0, Bottom = 0, Left = 0;

    friend bool operator==(const SpriteBorder&, const SpriteBorder&) = default;
};

class Sprite {
public:
    // Throws ResourceError when the file is malformed.
    Sprite(std::string name, ImageFile file);

    // "sprites/<name>.svg" or "sprites/<name>.png".
    static std::shared_ptr<const Sprite> LoadResource(const Resources& resources, std::string_view name);

    const std::string& Name() const { return _name; }

    // In the sprite's units: the width and height of the SVG root (or else its viewBox), or the pixels of the PNG.
    Vector2 Size() const { return _size; }

    // From data-slice on the SVG root, written as in CSS: "all", "vertical horizontal" or "top right bottom left".
    const SpriteBorder& Border() const { return _border; }
    bool HasBorder() const { return _border != SpriteBorder{}; }

    // The picture for showing one unit of the sprite `scale` logical pixels large. The first few sizes asked for are
    // exact and later ones are rounded up to coarse steps, so an animation does not rasterise on every frame.
    TextureRegion Region(float scale) const;

private:
    struct Raster {
        int Width = 0;
        TextureRegion Region;
    };

    const TextureRegion* FindRaster(int width) const;
    TextureRegion Rasterize(int width) const;

    std::string _name;
    ImageFile _file;
    Vector2 _size{};
    SpriteBorder _border;
    mutable std::vector<Raster> _rasters;
    mutable std::uint32_t _atlasGeneration = 0;
};

using SpritePtr = std::shared_ptr<const Sprite>;

// The shared sprite of that name, or null.
SpritePtr LoadSprite(std::string_view name);

}  // namespace halvane::engine
