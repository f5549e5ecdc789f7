// The glyphs that have been rasterised into the atlas. A module of the engine.
#pragma once

#include <unordered_map>

#include "engine/render/atlas.h"
#include "engine/text/font.h"

namespace halvane::engine {

struct GlyphImage {
    TextureRegion Region;  // white, with the glyph in its alpha; without a texture when there is nothing to draw
    Rect Box;              // in the picture's pixels, from the pen with y up
};

class GlyphCache : public Service<GlyphCache> {
public:
    // Positions within a pixel at which a glyph is rasterised.
    static constexpr int kPhases = 3;

    // The result is good until the next call.
    const GlyphImage& Get(const std::shared_ptr<const Font>& font, std::uint32_t glyph, float pixelsPerEm,
                          int phase = 0);

private:
    using Images = std::unordered_map<std::uint64_t, GlyphImage>;

    std::unordered_map<std::shared_ptr<const Font>, Images> _fonts;
    std::uint32_t _atlasGeneration = 0;
};

}  // namespace halvane::engine
