// Pictures in main memory. The renderer uploads one when it first draws it, and afterwards only the rows that changed.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"
#include "engine/math/types.h"

namespace halvane::engine {

class Resources;

// sRGB bytes with straight alpha.
struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    static Pixel From(Color color);
    Color ToColor() const { return {float(r) / 255, float(g) / 255, float(b) / 255, float(a) / 255}; }
    friend constexpr bool operator==(const Pixel&, const Pixel&) = default;
};

// Rows run from the top down, and the texture coordinate (0, 0) is the top left corner. Filtering is bilinear; meshes
// repeat a texture and 2D drawing clamps it.
class Texture : public Trackable {
public:
    // The rows from Begin up to but not including End.
    struct RowRange {
        int Begin = 0, End = 0;
    };

    Texture(int width, int height, Pixel fill = {});

    // "sprites/<name>.svg" at its own size, or "sprites/<name>.png".
    static std::shared_ptr<const Texture> LoadResource(const Resources& resources, std::string_view name);

    int Width() const { return _width; }
    int Height() const { return _height; }
    Vector2 Size() const { return {_width, _height}; }

    std::span<const Pixel> Pixels() const { return _pixels; }
    Pixel At(int x, int y) const { return _pixels[Index(x, y)]; }

    // Each of these marks what it hands out as changed; do not keep the span.
    std::span<Pixel> EditPixels();
    std::span<Pixel> EditRow(int y);
    void Set(int x, int y, Pixel pixel) { EditRow(y)[std::size_t(x)] = pixel; }

    // Changes the size and drops the picture.
    void Reset(int width, int height, Pixel fill = {});

    // For the renderer: the rows changed since the last call.
    RowRange TakeChangedRows() const { return std::exchange(_changed, {}); }

private:
    std::size_t Index(int x, int y) const { return std::size_t(y) * std::size_t(_width) + std::size_t(x); }

    int _width = 0;
    int _height = 0;
    std::vector<Pixel> _pixels;
    mutable RowRange _changed;
};

}  // namespace halvane::engine
