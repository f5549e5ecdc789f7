#include "engine/render/image_file.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstring>

#include <SDL_image.h>
#include <fmt/core.h>

#include "engine/resources/resources.h"

namespace halvane::engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Surface Own(SDL_Surface* surface) {
    return {surface, SDL_FreeSurface};
}

// The rasteriser trusts its numbers: a gradient that overflows makes it read outside its table of colours, and a huge
// size keeps it busy for minutes. The digits within a name or a colour are no number.
void RequireModestNumbers(const ImageFile& svg) {
    constexpr double kLargest = 100'000;
    const auto isInWord = [](unsigned char character) { return std::isalnum(character) != 0; };
    const char* const end = svg.Content.data() + svg.Content.size();
    for (const char* at = svg.Content.data(); at != end;) {
        if (*at != '.' && !std::isdigit(static_cast<unsigned char>(*at))) {
            at = *at == '#' || isInWord(*at) ? std::find_if_not(at + 1, end, isInWord) : at + 1;
            continue;
        }
        double number = 0;
        const auto [stop, error] = std::from_chars(at, end, number);
        if (error == std::errc::result_out_of_range || number > kLargest) {
            throw ResourceError(svg.Name, fmt::format("the number {} is too large", std::string_view(at, stop)));
        }
        at = std::max(stop, at + 1);
    }
}

// Colours count by their alpha, so that those of unseen pixels do not show at the edges.
Pixel MeanOf(const Texture& picture, glm::ivec2 from, glm::ivec2 to) {
    std::uint64_t r = 0, g = 0, b = 0, a = 0;
    for (int y = from.y; y < to.y; ++y) {
        for (int x = from.x; x < to.x; ++x) {
            const Pixel pixel = picture.At(x, y);
            r += pixel.r * pixel.a;
            g += pixel.g * pixel.a;
            b += pixel.b * pixel.a;
            a += pixel.a;
        }
    }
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
    if (IsSvg()) RequireModestNumbers(*this);
    SDL_RWops* stream = SDL_RWFromConstMem(Content.data(), static_cast<int>(Content.size()));
    if (!stream) throw ResourceError(Name, "it is empty");
    Surface surface = Own(IsSvg() ? IMG_LoadSizedSVG_RW(stream, width, 0) : IMG_LoadPNG_RW(stream));
    SDL_RWclose(stream);
    if (surface) surface = Own(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!surface) throw ResourceError(Name, SDL_GetError());

    auto picture = std::make_shared<Texture>(surface->w, surface->h);
    for (int y = 0; y < surface->h; ++y) {
        const auto row = std::as_writable_bytes(picture->EditRow(y));
        std::memcpy(row.data(), static_cast<const char*>(surface->pixels) + y * surface->pitch, row.size());
    }
    return picture;
}

void WritePng(const Texture& picture, const std::filesystem::path& file) {
    std::error_code ignored;
    std::filesystem::create_directories(file.parent_path(), ignored);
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
            result->Set(x, y, MeanOf(picture, at * from / to, ((at + 1) * from + to - 1) / to));
        }
    }
    return result;
}

}  // namespace halvane::engine
