/*
 * Binds textures and brings the device's copies up to date on the way. Bind looks a copy up by the
 * texture's address, gives it new storage if its original is gone or the size differs, and passes
 * the changed rows in strips to Upload, which premultiplies and sends them.
 */
#include "engine/render/gl/texture_cache.h"

namespace halvane::engine::gl {
namespace {

// Keeps the scratch memory small, however large the texture.
constexpr int kRowsAtOnce = 64;

Pixel Premultiply(Pixel pixel) {
    // Adding 127 rounds to the nearest: 3 at alpha 128 gives 511 / 255, so 2, where plain division
    // gives 1.
    const auto scale = [&](std::uint8_t channel) { return std::uint8_t((channel * pixel.a + 127) / 255); };
    return {scale(pixel.r), scale(pixel.g), scale(pixel.b), pixel.a};
}

}  // namespace

void TextureCache::Bind(const Texture* texture, GLint wrap) {
    if (!texture || texture->Pixels().empty()) texture = &_white;
    Copy& copy = _copies[texture];
    glBindTexture(GL_TEXTURE_2D, copy.Name);
    // Wrapping is stored with the texture, and another caller may want it differently.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);

    Texture::RowRange rows = texture->TakeChangedRows();
    // A new texture may have the address of one that is gone.
    if (!copy.Original.IsAlive() || copy.Size != texture->Size()) {
        copy.Original = texture->Watch();
        copy.Size = texture->Size();
        // The default filter expects mipmaps, and without them the texture would count as
        // incomplete.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture->Width(), texture->Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     nullptr);
        rows = {0, texture->Height()};
    }
    // 150 rows go up as 64, 64 and 22.
    for (int row = rows.Begin; row < rows.End; row += kRowsAtOnce) {
        Upload(*texture, {row, std::min(rows.End, row + kRowsAtOnce)});
    }
}

void TextureCache::Sweep() {
    std::erase_if(_copies, [](const auto& entry) { return !entry.second.Original.IsAlive(); });
}

void TextureCache::Upload(const Texture& texture, Texture::RowRange rows) {
    const auto width = std::size_t(texture.Width());
    const auto pixels =
        texture.Pixels().subspan(std::size_t(rows.Begin) * width, std::size_t(rows.End - rows.Begin) * width);
    _premultiplied.assign(pixels.begin(), pixels.end());
    for (Pixel& pixel : _premultiplied) {
        if (pixel.a != 255) pixel = pixel.a == 0 ? Pixel{} : Premultiply(pixel);
    }
    // Writes to the texture that Bind has just bound.
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, rows.Begin, texture.Width(), rows.End - rows.Begin, GL_RGBA, GL_UNSIGNED_BYTE,
                    _premultiplied.data());
}

}  // namespace halvane::engine::gl
