/*
 * Measures sprites without decoding them where it can, and rasterises them into the atlas when a
 * region is first needed. Construction takes the size from the PNG header or the SVG's root
 * element and checks the border against it. Region turns a scale into a width in pixels, and
 * decodes only if no raster of that width is held. Rasters are dropped when the atlas changes its
 * generation.
 */
#include "engine/render/sprite.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "engine/resources/resources.h"

namespace halvane::engine {
namespace {

// Once this many widths are held, new ones are rounded to coarse steps, so that a sprite growing
// smoothly does not add a raster for each width.
constexpr std::size_t kExactSizes = 4;
constexpr float kLongestSide = 2048;

// The numbers at the start of an attribute of the root element; none when it is absent.
std::vector<float> RootNumbers(std::string_view svg, const std::string& attribute) {
    const auto start = svg.find("<svg");
    if (start == std::string_view::npos) return {};
    std::string root(svg.substr(start, svg.find('>', start) - start));
    std::ranges::replace_if(
        root, [](char c) { return c == ',' || c == '\n' || c == '\t'; }, ' ');

    // The space in front keeps "width" from matching inside "stroke-width". Line breaks and tabs
    // have become spaces above, so an attribute after one is found too.
    const std::string opening = " " + attribute + "=";
    const auto found = root.find(opening);
    if (found == std::string::npos) return {};
    std::istringstream stream(root.substr(found + opening.size()));
    stream.ignore();  // the quote
    std::vector<float> numbers;
    for (float number = 0; stream >> number;) numbers.push_back(number);
    return numbers;
}

// From the header, so that a picture is not decoded until it is shown.
Vector2 ReadPngSize(const ImageFile& file) {
    using namespace std::string_view_literals;
    constexpr auto kOpening = "\x89PNG\r\n\x1a\n\0\0\0\rIHDR"sv, kClosing = "\0\0\0\0IEND\xae\x42\x60\x82"sv;
    const std::string_view png = file.Content;
    // The decoder is the judge of whatever is out of the ordinary, such as a file cut short.
    if (!png.starts_with(kOpening) || !png.ends_with(kClosing)) return file.Decode()->Size();

    const auto number = [png](std::size_t offset) {
        float value = 0;
        for (const char byte : png.substr(offset, 4)) value = value * 256 + float(std::uint8_t(byte));
        return value;
    };
    const Vector2 size(number(kOpening.size()), number(kOpening.size() + 4));
    const bool isOrdinary = std::min(size.x, size.y) > 0 && std::max(size.x, size.y) <= kLongestSide;
    // Decode accepts a PNG of up to 4096 on a side, so one larger than 2048 may still get its size
    // there.
    return isOrdinary ? size : file.Decode()->Size();
}

Vector2 ReadSize(const ImageFile& file) {
    if (!file.IsSvg()) return ReadPngSize(file);
    const auto width = RootNumbers(file.Content, "width"), height = RootNumbers(file.Content, "height");
    const auto box = RootNumbers(file.Content, "viewBox");
    Vector2 size{};
    // The last two numbers are the width and height. They count only when the attributes of those
    // names are not both given.
    if (box.size() == 4) size = {box[2], box[3]};
    if (!width.empty() && !height.empty()) size = {width[0], height[0]};
    if (size.x <= 0 || size.y <= 0) throw ResourceError(file.Name, "it is not an SVG with a size");
    return size;
}

SpriteBorder ReadBorder(const ImageFile& file, Vector2 size) {
    const auto edges = file.IsSvg() ? RootNumbers(file.Content, "data-slice") : std::vector<float>{};
    const std::size_t count = edges.size();
    if (count == 0) return {};
    // The remainder repeats what was left out: 8 alone gives 8 on every edge, and 4 with 9 gives
    // 4, 9, 4, 9. Three lengths have no such pattern and are refused.
    const SpriteBorder border{edges[0], edges[1 % count], edges[2 % count], edges[3 % count]};
    if (count == 3 || count > 4 || std::ranges::min(edges) < 0 || border.Left + border.Right > size.x ||
        border.Top + border.Bottom > size.y) {
        throw ResourceError(file.Name, "data-slice must be one, two or four lengths that fit inside the picture");
    }
    return border;
}

// A picture without edges, such as a glow, looks the same when it is rasterised small and stretched.
int LimitWidth(const ImageFile& svg, int width) {
    const auto limit = RootNumbers(svg.Content, "data-max-pixels");
    return limit.empty() ? width : int(std::clamp(limit[0], 1.0f, float(width)));
}

}  // namespace

Sprite::Sprite(std::string name, ImageFile file)
    : _name(std::move(name)), _file(std::move(file)), _size(ReadSize(_file)), _border(ReadBorder(_file, _size)) {}

std::shared_ptr<const Sprite> Sprite::LoadResource(const Resources& resources, std::string_view name) {
    auto file = ImageFile::Find(resources, name);
    return file ? std::make_shared<Sprite>(std::string(name), std::move(*file)) : nullptr;
}

TextureRegion Sprite::Region(float scale) const {
    const Atlas& atlas = Atlas::Instance();
    if (std::exchange(_atlasGeneration, atlas.Generation()) != atlas.Generation()) _rasters.clear();

    // An SVG may grow until its longer side is 2048, so one of 100 by 400 stops at a width of 512.
    // A PNG is never enlarged.
    const float widest = _file.IsSvg() ? kLongestSide * _size.x / std::max(_size.x, _size.y) : _size.x;
    const auto toWidth = [&](float pixels) { return std::max(1, int(std::lround(std::min(widest, pixels)))); };
    int width = toWidth(_size.x * scale * atlas.PixelScale());
    if (!FindRaster(width) && _rasters.size() >= kExactSizes) {
        // Rounds up to the next half power of two, so 80 becomes 91 and 100 becomes 128. The
        // widest size still applies.
        width = toWidth(std::exp2(std::ceil(std::log2(float(width)) * 2) / 2));
    }
    if (const TextureRegion* found = FindRaster(width)) return *found;
    // Stored under the width asked for, even if data-max-pixels made the picture smaller; under
    // the smaller width, the next call would miss it.
    return _rasters.emplace_back(Raster{width, Rasterize(width)}).Region;
}

const TextureRegion* Sprite::FindRaster(int width) const {
    const auto found = std::ranges::find(_rasters, width, &Raster::Width);
    return found == _rasters.end() ? nullptr : &found->Region;
}

TextureRegion Sprite::Rasterize(int width) const {
    if (_file.IsSvg()) width = LimitWidth(_file, width);
    const Vector2 exact = _size * (float(width) / _size.x);
    const auto picture = _file.Decode(width);
    // Decode ignores the width for a PNG, so the picture arrives at its own size and is shrunk
    // here.
    if (!_file.IsSvg()) return Atlas::Instance().Add(*Shrink(*picture, width, std::max(1, int(std::lround(exact.y)))));

    // The drawing fills its last row and column only in part.
    TextureRegion region = Atlas::Instance().Add(*picture);
    // If 33.3 rows were drawn into 34, the region ends at about 0.98 of the height. The limit of 1
    // keeps it inside a picture that was rounded down.
    region.Uv.Size *= glm::min(exact / picture->Size(), 1.0f);
    return region;
}

SpritePtr LoadSprite(std::string_view name) {
    return Resources::Instance().Load<Sprite>(name);
}

}  // namespace halvane::engine
