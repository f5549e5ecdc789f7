#include "engine/render/drawing_screen/cost_model.h"

#include <algorithm>
#include <cmath>

#include "engine/render/drawing_screen/bounds.h"
#include "engine/render/drawing_screen/number_writer.h"
#include "engine/render/drawing_screen/refusal.h"

namespace halvane::engine::drawing_screen {
namespace {

// The rasteriser's work, in pixels: it fills every shape's box, and follows each edge down every row that it crosses,
// which costs some ten times as much a row. At this many it takes about a second.
constexpr double kMostWork = 1 << 26;
constexpr double kWorkOfAnEdgeRow = 10;

}  // namespace

void CostModel::Cover(const std::vector<Point>& points, double strokeWidth, bool isStroked, const Affine& toPixels) {
    if (points.empty()) return;
    Point low{kFarthestPixel, kFarthestPixel}, high{-kFarthestPixel, -kFarthestPixel};
    double rows = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Point pixel = toPixels.Apply(points[i]);
        if (!(std::abs(pixel.x) <= kFarthestPixel && std::abs(pixel.y) <= kFarthestPixel)) {
            Refuse("the point ({}, {}) is drawn too far out", WriteNumber(points[i].x), WriteNumber(points[i].y));
        }
        if (i > 0) rows += std::min(std::abs(pixel.y - toPixels.Apply(points[i - 1]).y), _size.y);
        low = {std::min(low.x, pixel.x), std::min(low.y, pixel.y)};
        high = {std::max(high.x, pixel.x), std::max(high.y, pixel.y)};
    }
    const double margin = strokeWidth * toPixels.Stretch() * kMostMiter / 2;
    const auto covered = [&](double from, double to, double side) {
        return std::max(0.0, std::min(to + margin, side) - std::max(from - margin, 0.0)) + 1;
    };
    _work += covered(low.x, high.x, _size.x) * covered(low.y, high.y, _size.y) +
             rows * kWorkOfAnEdgeRow * (isStroked ? 3 : 1);
    if (_work > kMostWork) Refuse("it would take too long to draw at this size");
}

}  // namespace halvane::engine::drawing_screen
