/*
 * Rasterises a glyph when it is first asked for, puts it into the atlas and finds it again by
 * font, size and phase. Get rounds the size to a quarter of a pixel before both lookup and
 * drawing, so nearly equal sizes share an image. The images refer to places in the atlas, so all
 * are dropped when its generation changes.
 */
#include "engine/text/glyph_cache.h"

#include <algorithm>
#include <cmath>

namespace halvane::engine {
namespace {

constexpr float kSizeSteps = 4;       // for each pixel
constexpr float kLargestSize = 1024;  // a glyph that is shown larger is magnified

GlyphImage Pack(const GlyphBitmap& bitmap, float magnification) {
    if (bitmap.Coverage.empty()) return {};
    // The clear margin gives turned and scaled glyphs soft edges.
    Texture picture(bitmap.Width + 2, bitmap.Height + 2, {255, 255, 255, 0});
    auto coverage = bitmap.Coverage.begin();
    for (int y = 1; y <= bitmap.Height; ++y) {
        for (Pixel& pixel : picture.EditRow(y).subspan(1, std::size_t(bitmap.Width))) pixel.a = *coverage++;
    }
    // The lower edge is Top - Height with y up; the margin moves the corner out by one more pixel.
    const Vector2 corner(bitmap.Left - 1, bitmap.Top - bitmap.Height - 1);
    return {Atlas::Instance().Add(picture), {corner * magnification, picture.Size() * magnification}};
}

}  // namespace

const GlyphImage& GlyphCache::Get(const std::shared_ptr<const Font>& font, std::uint32_t glyph, float pixelsPerEm,
                                  int phase) {
    const std::uint32_t generation = Atlas::Instance().Generation();
    if (std::exchange(_atlasGeneration, generation) != generation) _fonts.clear();

    const auto steps = std::uint32_t(std::max(1L, std::lround(pixelsPerEm * kSizeSteps)));
    // The size fills the upper 32 bits: 20 pixels are 80 steps. Glyph 5 in phase 2 gives 5 * 3 + 2
    // = 17 below them.
    const auto [entry, isNew] =
        _fonts[font].try_emplace(std::uint64_t(steps) << 32 | (glyph * kPhases + unsigned(phase)));
    if (isNew) {
        const float size = float(steps) / kSizeSteps, drawn = std::min(size, kLargestSize);
        entry->second = Pack(font->Rasterise(glyph, drawn, float(phase) / kPhases), size / drawn);
    }
    return entry->second;
}

}  // namespace halvane::engine
