/*
 * Holds pixels in main memory and records edits as one range of rows, which TakeChangedRows hands
 * over and clears.
 */
#include "engine/render/texture.h"

#include "engine/math/math.h"
#include "engine/render/image_file.h"

namespace halvane::engine {

Pixel Pixel::From(Color color) {
    const auto toByte = [](float channel) {
        // Adding 0.5 rounds to the nearest byte, so 0.5 gives 128. NaN fails the comparison and
        // gives 0.
        return static_cast<std::uint8_t>(channel > 0 ? std::min(channel, 1.0f) * 255 + 0.5f : 0);
    };
    return {toByte(color.r), toByte(color.g), toByte(color.b), toByte(color.a)};
}

Texture::Texture(int width, int height, Pixel fill) {
    Reset(width, height, fill);
}

std::shared_ptr<const Texture> Texture::LoadResource(const Resources& resources, std::string_view name) {
    const auto file = ImageFile::Find(resources, name);
    return file ? file->Decode() : nullptr;
}

std::span<Pixel> Texture::EditPixels() {
    _changed = {0, _height};
    return _pixels;
}

std::span<Pixel> Texture::EditRow(int y) {
    // An empty range starts at 0, which would pull in the rows above y. Editing rows 5 and then 2
    // gives 2 to 6.
    const bool unchanged = _changed.Begin == _changed.End;
    _changed = {unchanged ? y : std::min(_changed.Begin, y), std::max(_changed.End, y + 1)};
    return std::span(_pixels).subspan(Index(0, y), std::size_t(_width));
}

void Texture::Reset(int width, int height, Pixel fill) {
    if (width < 0 || height < 0) throw std::invalid_argument("A texture cannot have a negative size");
    _width = width;
    _height = height;
    // Index multiplies by _width, so the new width must be set first.
    _pixels.assign(Index(0, height), fill);
    _changed = {0, height};
}

}  // namespace halvane::engine
