// What drawing the shapes costs the rasteriser, and whether they stay within its reach.
#pragma once

#include <vector>

#include "engine/render/drawing_screen/transforms.h"

namespace halvane::engine::drawing_screen {

class CostModel {
public:
    // `size` is the picture's, in pixels.
    explicit CostModel(Point size) : _size(size) {}

    // Refuses a point drawn too far out, or the shape that makes the work of the whole drawing too much. The points
    // are in order along the outline, so that the rows between them are those that its edges cross. The stroke's
    // width is in the shape's own units.
    void Cover(const std::vector<Point>& points, double strokeWidth, bool isStroked, const Affine& toPixels);

private:
    Point _size;
    double _work = 0;
};

}  // namespace halvane::engine::drawing_screen
