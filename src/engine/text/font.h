// A typeface: shapes text and rasterises glyphs.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/math/types.h"

namespace halvane::engine {

class Resources;

// Lengths are in ems, so that one shaping serves every size.
struct ShapedGlyph {
    std::uint32_t Id = 0;
    std::uint32_t Character = 0;  // the index of the first character that it stands for
    float Advance = 0;
    Vector2 Offset{};
};

struct GlyphBitmap {
    int Width = 0, Height = 0;
    int Left = 0, Top = 0;               // of the top left corner from the pen, y up
    std::vector<std::uint8_t> Coverage;  // rows from the top
};

// A resource, named like its file: "Quicksand-Bold", "Quicksand-Medium", "Quicksand-Regular" or "Quicksand-Light".
// It is looked for in assets/fonts, then among the system's Quicksand files.
class Font {
public:
    static std::shared_ptr<const Font> LoadResource(const Resources& resources, std::string_view name);
    // What a text without a font of its own uses. Throws ResourceError when it is not installed.
    static std::shared_ptr<const Font> Default();

    explicit Font(const std::filesystem::path& file);
    ~Font();

    // In ems; both are positive.
    float Ascent() const;
    float Descent() const;

    std::vector<ShapedGlyph> Shape(std::u32string_view text) const;
    // `shift` moves the glyph right by a fraction of a pixel.
    GlyphBitmap Rasterise(std::uint32_t glyph, float pixelsPerEm, float shift) const;

private:
    struct Face;

    std::unique_ptr<Face> _face;
};

}  // namespace halvane::engine
