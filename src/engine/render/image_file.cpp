/*
 * Finds a sprite's file, decodes SVG and PNG into textures through SDL_image, shrinks textures and
 * writes them as PNG. Decode walks the chunks of a PNG, or passes an SVG through ScreenDrawing,
 * before SDL reads any of it. What SDL returns is converted to RGBA and copied row by row into a
 * Texture. Surfaces are held by an owning pointer, so they are freed when something throws too.
 */
#include "engine/render/image_file.h"

#include <cstdint>
#include <cstring>
#include <string_view>

#include <SDL_image.h>
#include <fmt/core.h>

#include "engine/render/drawing_screen/drawing_screen.h"
#include "engine/resources/resources.h"

namespace halvane::engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Surface Own(SDL_Surface* surface) {
    return {surface, SDL_FreeSurface};
}

// The decoder skips a chunk by reading it to its end, and the end of the file gives it nothing but another try, so a
// length past the end keeps it reading for minutes. A picture larger than any shown would take gigabytes.
void RequireChunksWithinTheFile(const ImageFile& png) {
    using namespace std::string_view_literals;
    constexpr auto kSignature = "\x89PNG\r\n\x1a\n"sv;
    constexpr std::size_t kLengthTypeAndChecksum = 12;
    constexpr std::uint32_t kWidestPng = 4096;
    const std::string_view bytes = png.Content;
    if (!bytes.starts_with(kSignature)) throw ResourceError(png.Name, "it is not a PNG file");
    const auto number = [bytes](std::size_t at) {
        std::uint32_t value = 0;
        // A char may be signed, and without the cast a byte from 0x80 up would set all the higher
        // bits.
        for (const char byte : bytes.substr(at, 4)) value = value << 8 | std::uint8_t(byte);
        return value;
    };
    // Here `at` never exceeds the size: it starts behind a signature that was found, and moves on
    // only by a chunk that fits. So neither subtraction below can wrap around.
    for (std::size_t at = kSignature.size();;) {
        if (bytes.size() - at < kLengthTypeAndChecksum) throw ResourceError(png.Name, "it is cut short");
        const std::uint32_t length = number(at);
        if (length > bytes.size() - at - kLengthTypeAndChecksum) {
            throw ResourceError(png.Name, "a chunk runs past the end of the file");
        }
        const std::string_view type = bytes.substr(at + 4, 4);
        if (at == kSignature.size()) {
            // The width and height are the first eight bytes of the header's data, so a shorter
            // header has none to read.
            if (type != "IHDR" || length < 8) throw ResourceError(png.Name, "it does not start with its header");
            const std::uint32_t width = number(at + 8), height = number(at + 12);
            if (width > kWidestPng || height > kWidestPng) {
                throw ResourceError(
                    png.Name, fmt::format("it is {} by {} pixels, more than {} on a side", width, height, kWidestPng));
            }
        }
        if (type == "IEND") return;
        at += kLengthTypeAndChecksum + length;
    }
}

// Colours count by their alpha, so that those of unseen pixels do not show at the edges.
Pixel MeanOf(const Texture& picture, glm::ivec2 from, glm::ivec2 to) {
    std::uint64_t r = 0, g = 0, b = 0, a = 0;
    for (int y = from.y; y < to.y; ++y) {
        for (int x = from.x; x < to.x; ++x) {
            const Pixel pixel = picture.At(x, y);
            // An opaque red pixel beside a fully transparent green one gives pure red with an
            // alpha of 127, not a muddy mix.
            r += pixel.r * pixel.a;
            g += pixel.g * pixel.a;
            b += pixel.b * pixel.a;
            a += pixel.a;
        }
    }
    // Nothing visible, or an empty box: either would divide by zero below.
    if (a == 0) return {};
    const auto count = std::uint64_t(to.x - from.x) * std::uint64_t(to.y - from.y);
    return {std::uint8_t(r / a), std::uint8_t(g / a), std::uint8_t(b / a), std::uint8_t(a / count)};
}

}  // namespace

std::optional<ImageFile> ImageFile::Find(const Resources& resources, std::string_view name) {
    for (const char* extension : {"svg", "png"}) {
        std::string file = fmt::format("sprites/{}.{}", name, extension);
        if (auto content = resources.ReadFile(file)) return ImageFile{std::move(file), std::move(*content)};
    }
    return std::nullopt;
}

std::shared_ptr<Texture> ImageFile::Decode(int width) const {
    // The decoders read only what has been checked.
    if (!IsSvg()) RequireChunksWithinTheFile(*this);
    // Kept in a variable because the stream reads these bytes in place and does not copy them.
    const std::string screened = IsSvg() ? ScreenDrawing(Name, Content, width) : std::string();
    const std::string& content = IsSvg() ? screened : Content;
    SDL_RWops* stream = SDL_RWFromConstMem(content.data(), static_cast<int>(content.size()));
    if (!stream) throw ResourceError(Name, "it is empty");
    Surface surface = Own(IsSvg() ? IMG_LoadSizedSVG_RW(stream, width, 0) : IMG_LoadPNG_RW(stream));
    // Closed before the result is looked at, so that a failed decode releases it too.
    SDL_RWclose(stream);
    // RGBA32 means the bytes lie in the order r, g, b, a on any processor. The decoded surface is
    // freed only once the converted one has taken its place.
    if (surface) surface = Own(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!surface) throw ResourceError(Name, SDL_GetError());

    auto picture = std::make_shared<Texture>(surface->w, surface->h);
    for (int y = 0; y < surface->h; ++y) {
        // SDL may pad its rows, so their distance is the pitch and not the width times four.
        const auto row = std::as_writable_bytes(picture->EditRow(y));
        std::memcpy(row.data(), static_cast<const char*>(surface->pixels) + y * surface->pitch, row.size());
    }
    return picture;
}

void WritePng(const Texture& picture, const std::filesystem::path& file) {
    // A folder that could not be made shows up as a failure to save, which is reported below.
    std::error_code ignored;
    std::filesystem::create_directories(file.parent_path(), ignored);
    // The surface borrows the picture's pixels: freeing it leaves them alone, and saving only
    // reads them, hence the const_cast.
    const Surface surface =
        Own(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(picture.Pixels().data()), picture.Width(),
                                               picture.Height(), 32, picture.Width() * 4, SDL_PIXELFORMAT_RGBA32));
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
        throw std::runtime_error(fmt::format("{} could not be written: {}", file.string(), SDL_GetError()));
    }
}

std::shared_ptr<Texture> Shrink(const Texture& picture, int width, int height) {
    auto result = std::make_shared<Texture>(width, height);
    const glm::ivec2 from(picture.Width(), picture.Height()), to(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const glm::ivec2 at(x, y);
            // The box starts rounded down and ends rounded up, so it is never empty. From 5 pixels
            // to 2, the first takes 0 to 2 and the second 2 to 4, sharing the middle one.
            result->Set(x, y, MeanOf(picture, at * from / to, ((at + 1) * from + to - 1) / to));
        }
    }
    return result;
}

}  // namespace halvane::engine
