// The outlines of paths, polylines and polygons, read and written again in the simplest terms.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/drawing_screen/transforms.h"

namespace halvane::engine::drawing_screen {

// Counts the segments of a whole drawing as they are read, so that an outline far past the limit is refused there
// and not read to its end.
class SegmentCount {
public:
    void Add(std::size_t segments);

private:
    std::size_t _counted = 0;
};

// Writes the path again in absolute commands of the kinds M, L, C, Q, A and Z, and adds every point that bounds it,
// each counted in `segments`. Empty when there is nothing to draw.
std::string ReadPath(std::string_view text, std::vector<Point>& points, SegmentCount& segments);

// The points of a polyline or polygon, in pairs.
std::string ReadPoints(std::string_view text, std::vector<Point>& points, SegmentCount& segments);

}  // namespace halvane::engine::drawing_screen
