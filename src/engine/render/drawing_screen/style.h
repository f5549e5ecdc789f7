// The presentation of an element, from its attributes and its style, as far as the rasteriser draws it.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include <pugixml.hpp>

namespace halvane::engine::drawing_screen {

class GradientTable;

enum class Kind { Root, Group, Shape, Gradient, Stop };

// What the rasteriser is given of one element, and what it draws.
struct Properties {
    std::vector<std::pair<std::string, std::string>> Written;
    double StrokeWidth = 1;  // inherited, in the element's own units
    bool IsStroked = false;  // inherited; a stroke adds an outline on either side
};

// What reading an element's properties needs of the drawing around it.
struct StyleContext {
    const GradientTable& Gradients;
    double LastOffset = 0;  // of the gradient being read: each stop starts where the one before it ends, or later
};

// Refuses what the rasteriser would mishandle, and leaves out what it does not draw.
Properties ReadProperties(pugi::xml_node element, Kind kind, const Properties& inherited, StyleContext& context);

}  // namespace halvane::engine::drawing_screen
