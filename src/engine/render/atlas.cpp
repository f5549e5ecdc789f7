#include "engine/render/atlas.h"

#include <algorithm>

namespace halvane::engine {
namespace {

// Beyond this, most of what the pages hold is no longer shown.
constexpr int kMostPages = 6;
constexpr int kShelfStep = 8;

// Repeats the edges one pixel outwards, so that filtering never reaches a neighbour.
void CopyWithMargin(const Texture& picture, Texture& page, int left, int top) {
    const auto width = std::size_t(picture.Width());
    for (int y = -1; y <= picture.Height(); ++y) {
        const auto from = picture.Pixels().subspan(std::size_t(std::clamp(y, 0, picture.Height() - 1)) * width, width);
        const auto to = page.EditRow(top + y).subspan(std::size_t(left - 1), width + 2);
        std::ranges::copy(from, to.begin() + 1);
        to.front() = from.front();
        to.back() = from.back();
    }
}

}  // namespace

TextureRegion Atlas::Add(const Texture& picture) {
    if (picture.Pixels().empty()) return Add(Texture(1, 1));

    const int width = picture.Width() + 2, height = picture.Height() + 2;
    if (width > PageSize() || height > PageSize() / 3) {
        auto own = std::make_shared<Texture>(picture.Width(), picture.Height());
        std::ranges::copy(picture.Pixels(), own->EditPixels().begin());
        return {std::move(own)};
    }

    Shelf& shelf = FindShelf(width, height);
    const int left = shelf.Used + 1, top = shelf.Top + 1;
    shelf.Used += width;
    CopyWithMargin(picture, *_page, left, top);
    return {_page, {Vector2(left, top) / _page->Size(), picture.Size() / _page->Size()}};
}

void Atlas::SetPixelScale(float scale) {
    if (std::exchange(_pixelScale, scale) != scale) StartAfresh();
}

void Atlas::BeginFrame() {
    if (_pageCount > kMostPages) StartAfresh();
}

int Atlas::PageSize() const {
    if (_pixelScale > 2.5f) return 4096;
    return _pixelScale > 1.25f ? 2048 : 1024;
}

Atlas::Shelf& Atlas::FindShelf(int width, int height) {
    const int shelfHeight = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
    for (Shelf& shelf : _shelves) {
        const bool suits = shelf.Height >= height && shelf.Height <= shelfHeight * 3 / 2;
        if (suits && shelf.Used + width <= PageSize()) return shelf;
    }

    int top = _shelves.empty() ? 0 : _shelves.back().Top + _shelves.back().Height;
    if (!_page || top + shelfHeight > _page->Height()) {
        // A page is held twice, here and by the driver, and half a square is enough for a level and its menu.
        _page = std::make_shared<Texture>(PageSize(), PageSize() / 2);
        _shelves.clear();
        ++_pageCount;
        top = 0;
    }
    return _shelves.emplace_back(Shelf{top, shelfHeight});
}

void Atlas::StartAfresh() {
    _page.reset();
    _shelves.clear();
    _pageCount = 0;
    ++_generation;
}

}  // namespace halvane::engine
