/*
 * Finds the gradients of a drawing and counts their stops in one walk of the tree, before anything
 * is written, and later rewrites the gradients' own properties one at a time. The walk also
 * enforces the limits on nesting and on the number of elements, through a counter shared by all
 * levels of the recursion.
 */
#include "engine/render/drawing_screen/gradients.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "engine/core/strings.h"
#include "engine/render/drawing_screen/bounds.h"
#include "engine/render/drawing_screen/measure.h"
#include "engine/render/drawing_screen/number_writer.h"
#include "engine/render/drawing_screen/refusal.h"
#include "engine/render/drawing_screen/transforms.h"

namespace halvane::engine::drawing_screen {

GradientTable::GradientTable(pugi::xml_node root) {
    Find(root, 0);
}

// A gradient with no stops is in the table with a count of 0, so being found is not enough.
bool GradientTable::Paints(std::string_view id) const {
    const auto found = _stops.find(id);
    return found != _stops.end() && found->second > 0;
}

void GradientTable::Find(pugi::xml_node element, int depth) {
    if (depth > kDeepest) Refuse("its elements are nested more than {} deep", kDeepest);
    for (const pugi::xml_node child : element.children()) {
        if (child.type() != pugi::node_element) continue;
        if (++_elements > kMostSegments) Refuse("it has more than {} elements", kMostSegments);
        const std::string_view name = child.name();
        if (name == "linearGradient" || name == "radialGradient") {
            const std::string id = child.attribute("id").value();
            const auto stops = std::distance(child.children("stop").begin(), child.children("stop").end());
            // Stops are not visited by the walk, so they are added here. Clamping before the
            // conversion keeps the sum at no more than twice the limit, which an int holds.
            if ((_elements += int(std::min<std::ptrdiff_t>(stops, kMostSegments))) > kMostSegments) {
                Refuse("it has more than {} elements", kMostSegments);
            }
            // A gradient without an id still counts towards the limit, but no paint can name it.
            if (!id.empty() && !_stops.emplace(id, stops).second) Refuse("the id \"{}\" is given twice", id);
        }
        // No other element is entered, so Paints is false for a gradient that sits inside one.
        if (name == "g" || name == "defs") Find(child, depth + 1);
    }
}

std::optional<std::string> ReadGradientProperty(std::string_view name, std::string_view value) {
    if (name == "gradientUnits") {
        if (value != "userSpaceOnUse" && value != "objectBoundingBox") Refuse("the gradientUnits \"{}\"", value);
        return std::string(value);
    }
    if (name == "spreadMethod") {
        // Padding is what SVG does by default, so the property can be left out.
        if (Trim(value) != "pad") Refuse("a gradient that repeats is not drawn");
        return std::nullopt;
    }
    if (name == "gradientTransform") {
        const Affine transform = ReadTransform(value);
        for (const double factor : transform.m) {
            // Written as a negated comparison so that a factor that is not a number is refused
            // too.
            if (!(std::abs(factor) <= kLargestNumber)) Refuse("the gradientTransform \"{}\" is too large", value);
        }
        return transform.Written();
    }
    if (name == "x1" || name == "y1" || name == "x2" || name == "y2" || name == "cx" || name == "cy" || name == "r" ||
        name == "fx" || name == "fy") {
        const Measure length = ReadMeasure(name, value, Units::PixelsOrShare);
        if (name == "r" && length.Value < 0) Refuse("a gradient has a negative radius");
        // The unit px is dropped and percent is kept: "12px" becomes "12", and "50%" stays "50%".
        return WriteNumber(length.Value) + (length.IsShare ? "%" : "");
    }
    return std::nullopt;
}

}  // namespace halvane::engine::drawing_screen
