/*
 * Walks the drawing depth first, checking each element and writing it again as it goes.
 * ReadChildren picks a method by the element's name, and ReadGroup and ReadGradient call it again
 * one level deeper, passing down the way to pixels and the inherited stroke. The segment count and
 * the cost build up over the whole walk, so one reader serves one drawing. A refusal is thrown
 * through all levels and leaves the output unfinished.
 */
#include "engine/render/drawing_screen/tree_reader.h"

#include <cmath>
#include <iterator>
#include <string_view>

#include "engine/render/drawing_screen/bounds.h"
#include "engine/render/drawing_screen/refusal.h"
#include "engine/render/drawing_screen/shapes.h"

namespace halvane::engine::drawing_screen {
namespace {

bool IsGradient(std::string_view name) {
    return name == "linearGradient" || name == "radialGradient";
}

// Must agree with ReadGeometry, whose last branch reads any name it does not know as a line.
bool IsShape(std::string_view name) {
    return name == "path" || name == "rect" || name == "circle" || name == "ellipse" || name == "line" ||
           name == "polyline" || name == "polygon";
}

}  // namespace

// The frame, the gradients and the writer are held by reference and must outlive the reader.
TreeReader::TreeReader(const Frame& frame, const GradientTable& gradients, DrawingWriter& out)
    : _frame(frame), _style{gradients}, _cost(frame.Size), _out(out) {}

void TreeReader::ReadChildren(pugi::xml_node parent, const Properties& inherited, const Affine& toPixels, int depth) {
    // Checked here, where the reading recurses, whatever walked the tree before.
    if (depth > kDeepest) Refuse("its elements are nested more than {} deep", kDeepest);
    const bool inGradient = IsGradient(parent.name());
    int stops = 0;
    for (const pugi::xml_node child : parent.children()) {
        if (child.type() != pugi::node_element) continue;
        const std::string_view name = child.name();
        // Notes for people and other programs draw nothing.
        if (name == "title" || name == "desc" || name == "metadata" || name.find(':') != std::string_view::npos) {
            continue;
        }
        // Past these two tests, a gradient's child can only be a stop and a stop's parent only a
        // gradient, so gradients do not nest.
        if (inGradient && name != "stop") Refuse("a gradient holds only <stop>, not <{}>", name);
        if (!inGradient && name == "stop") Refuse("<stop> stands outside a gradient");
        if (name == "g" || name == "defs") {
            ReadGroup(child, inherited, toPixels, depth);
        } else if (IsGradient(name)) {
            ReadGradient(child, depth);
        } else if (name == "stop") {
            if (++stops > kMostStops) Refuse("a gradient has more than {} stops", kMostStops);
            ReadStop(child);
        } else if (IsShape(name)) {
            ReadShape(child, inherited, toPixels);
        } else {
            Refuse("<{}> is not drawn", name);
        }
    }
}

void TreeReader::ReadGroup(pugi::xml_node group, const Properties& inherited, const Affine& outer, int depth) {
    // The group's own transform acts on a point first, then `outer`.
    const Affine toPixels = outer.Then(ReadOwnTransform(group, outer));
    const Properties properties = ReadProperties(group, Kind::Group, inherited, _style);
    _out.Open(group.name());
    WriteProperties(properties);
    _out.EndOpening();
    // What <defs> holds, or a group with display "none", is still checked and added to the cost
    // like the rest.
    ReadChildren(group, properties, toPixels, depth + 1);
    _out.Close(group.name());
}

void TreeReader::ReadGradient(pugi::xml_node gradient, int depth) {
    const Properties properties = ReadProperties(gradient, Kind::Gradient, {}, _style);
    _out.Open(gradient.name());
    WriteProperties(properties);
    _out.EndOpening();
    // Must come before the stops are read, or the first would start at the last offset of the
    // gradient before.
    _style.LastOffset = 0;
    ReadChildren(gradient, properties, _frame.ToPixels, depth + 1);
    // One stop is one colour throughout, which the rasteriser draws only from two.
    if (std::distance(gradient.children("stop").begin(), gradient.children("stop").end()) == 1) {
        // LastOffset still holds this stop's offset, so the copy lands on the same place. A
        // gradient without stops stays empty.
        ReadStop(gradient.child("stop"));
    }
    _out.Close(gradient.name());
}

void TreeReader::ReadStop(pugi::xml_node stop) {
    _out.Open("stop");
    WriteProperties(ReadProperties(stop, Kind::Stop, {}, _style));
    _out.EndEmpty();
}

void TreeReader::ReadShape(pugi::xml_node shape, const Properties& inherited, const Affine& outer) {
    const Affine toPixels = outer.Then(ReadOwnTransform(shape, outer));
    const Properties properties = ReadProperties(shape, Kind::Shape, inherited, _style);
    const auto geometry = ReadGeometry(shape, _frame.ViewSize, _segments);
    // A path that draws nothing leaves no element, though its transform and properties have been
    // checked by now.
    if (!geometry) return;
    // Stretch turns the width into pixels, erring upwards: a width of 3 under scale(2) counts as 3
    // × √8, about 8.5, where 6 is drawn.
    if (properties.StrokeWidth * toPixels.Stretch() > kLongestSide) {
        Refuse("a <{}> has a stroke too wide to be drawn", shape.name());
    }
    _cost.Cover(geometry->Points, properties.StrokeWidth, properties.IsStroked, toPixels);

    _out.Open(shape.name());
    WriteProperties(properties);
    for (const auto& [attribute, value] : geometry->Written) _out.Attribute(attribute, value);
    _out.EndEmpty();
}

void TreeReader::WriteProperties(const Properties& properties) {
    for (const auto& [name, value] : properties.Written) _out.Attribute(name, value);
}

Affine ReadOwnTransform(pugi::xml_node element, const Affine& outer) {
    const auto attribute = element.attribute("transform");
    if (!attribute) return {};
    const Affine own = ReadTransform(attribute.value());
    // The product is tested, not the element's own matrix, so that modest scales cannot add up
    // through nesting: scale(100) within scale(100) counts as 10000.
    for (const double factor : outer.Then(own).m) {
        // Written as a negated <= so that NaN, which fails every comparison, is refused too.
        if (!(std::abs(factor) <= kLargestFactor)) Refuse("the transform \"{}\" is too large", attribute.value());
    }
    return own;
}

}  // namespace halvane::engine::drawing_screen
