/*
 * Opens one scalable font file twice, in FreeType for metrics and drawing and in HarfBuzz for
 * shaping. Shape turns characters into glyph numbers with advances and offsets in ems, and
 * Rasterise takes such a number and draws it at a chosen size. Rasterise is const but leaves its
 * size and shift in the shared FreeType face, so it sets both on each call, and two calls must not
 * overlap on one font.
 */
#include "engine/text/font.h"

#include <cmath>

#include <freetype/freetype.h>
#include <hb.h>

#include "engine/resources/resources.h"
#include "engine/text/font_files.h"

namespace halvane::engine {
namespace {

constexpr float kFixedPointUnit = 64;  // FreeType counts in 64ths of a pixel

// The release function is part of the deleter's type, so the pointer takes no more room than a raw
// one.
template <class T, auto Release>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(Release), Release>>;

}  // namespace

// FreeType draws and HarfBuzz shapes, each from its own view of the file.
struct Font::Face {
    Owned<FT_LibraryRec_, &FT_Done_FreeType> Library;  // also frees the outlines
    FT_Face Outlines = nullptr;
    Owned<hb_font_t, &hb_font_destroy> Shaper;

    // With 1000 units to the em, an advance of 550 becomes 0.55.
    float ToEms(int fontUnits) const { return float(fontUnits) / float(Outlines->units_per_EM); }
};

std::shared_ptr<const Font> Font::LoadResource(const Resources& resources, std::string_view name) {
    const auto path = FindFontFile(resources, name);
    return path ? std::make_shared<Font>(*path) : nullptr;
}

std::shared_ptr<const Font> Font::Default() {
    auto font = Resources::Instance().Load<Font>(kDefaultFontName);
    if (!font) throw ResourceError(kDefaultFontName, "this font is missing; install the package fonts-quicksand");
    return font;
}

Font::Font(const std::filesystem::path& file) : _face(std::make_unique<Face>()) {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) throw ResourceError(file.string(), "FreeType could not start");
    // Owned from here on, so the throw below still frees the library, and the face with it.
    _face->Library.reset(library);
    if (FT_New_Face(library, file.c_str(), 0, &_face->Outlines) != 0 || !FT_IS_SCALABLE(_face->Outlines)) {
        throw ResourceError(file.string(), "it is not a scalable font");
    }
    // HarfBuzz objects hold references to what they were made from, so the blob and the face may
    // be released here while the shaper lives on.
    const Owned<hb_blob_t, &hb_blob_destroy> blob(hb_blob_create_from_file(file.c_str()));
    const Owned<hb_face_t, &hb_face_destroy> face(hb_face_create(blob.get(), 0));
    // The font is given no scale, so its positions come in font units, which is what ToEms
    // expects.
    _face->Shaper.reset(hb_font_create(face.get()));
}

Font::~Font() = default;

float Font::Ascent() const {
    return _face->ToEms(_face->Outlines->ascender);
}

// FreeType counts the descender as negative below the baseline.
float Font::Descent() const {
    return -_face->ToEms(_face->Outlines->descender);
}

std::vector<ShapedGlyph> Font::Shape(std::u32string_view text) const {
    const Owned<hb_buffer_t, &hb_buffer_destroy> buffer(hb_buffer_create());
    hb_buffer_set_content_type(buffer.get(), HB_BUFFER_CONTENT_TYPE_UNICODE);
    // The index goes in as the cluster, which shaping carries over to the glyphs; Shape reads it
    // back as the character that a glyph stands for.
    for (unsigned i = 0; i < text.size(); ++i) hb_buffer_add(buffer.get(), text[i], i);
    // Guessing fills in only what is still unset, so the direction stays as given here.
    hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
    hb_buffer_guess_segment_properties(buffer.get());
    // A caret or a colour change has to fit between any two letters.
    const hb_feature_t noLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
    hb_shape(_face->Shaper.get(), buffer.get(), &noLigatures, 1);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
    std::vector<ShapedGlyph> glyphs(count);
    for (unsigned i = 0; i < count; ++i) {
        // After shaping, codepoint holds the glyph's number in the font, no longer a character.
        glyphs[i] = {infos[i].codepoint, infos[i].cluster, _face->ToEms(positions[i].x_advance),
                     Vector2(_face->ToEms(positions[i].x_offset), _face->ToEms(positions[i].y_offset))};
    }
    return glyphs;
}

GlyphBitmap Font::Rasterise(std::uint32_t glyph, float pixelsPerEm, float shift) const {
    FT_Face face = _face->Outlines;
    // A shift of 1/3 becomes 21 of the 64 steps. The transform takes effect while a glyph is
    // loaded, so it has to be set before that.
    FT_Vector offset{std::lround(shift * kFixedPointUnit), 0};
    FT_Set_Transform(face, nullptr, &offset);
    // Light hinting sharpens horizontal strokes and leaves the widths, which the shaping relies on, alone.
    if (FT_Set_Char_Size(face, 0, std::lround(pixelsPerEm * kFixedPointUnit), 72, 72) != 0 ||
        FT_Load_Glyph(face, glyph, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0) {
        // To the caller a failure looks like a glyph without ink: there is no coverage.
        return {};
    }
    const FT_Bitmap& source = face->glyph->bitmap;
    GlyphBitmap bitmap{int(source.width), int(source.rows), face->glyph->bitmap_left, face->glyph->bitmap_top, {}};
    for (std::ptrdiff_t y = 0; y < bitmap.Height; ++y) {
        // Rows lie pitch bytes apart, which can be more than the width, so they are copied one by
        // one and the result has no padding.
        const unsigned char* row = source.buffer + y * source.pitch;
        bitmap.Coverage.insert(bitmap.Coverage.end(), row, row + bitmap.Width);
    }
    return bitmap;
}

}  // namespace halvane::engine
