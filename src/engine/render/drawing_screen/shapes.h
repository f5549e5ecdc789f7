// The geometry of the basic shapes and of paths.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <pugixml.hpp>

#include "engine/render/drawing_screen/path_grammar.h"

namespace halvane::engine::drawing_screen {

struct Geometry {
    std::vector<std::pair<std::string, std::string>> Written;  // the attributes that place the shape
    std::vector<Point> Points;                                 // in order along the outline, bounding it
};

// The geometry of a path, rect, circle, ellipse, line, polyline or polygon, whose lengths in percent are shares of
// `viewSize`; its points are counted in `segments`. None for a path that draws nothing.
std::optional<Geometry> ReadGeometry(pugi::xml_node shape, Point viewSize, SegmentCount& segments);

}  // namespace halvane::engine::drawing_screen
