/*
 * Turns one shape element into the attributes to write again and the points that bound it. Paths
 * and point lists go to the readers of path_grammar.h, which are handed the points to fill; the
 * other shapes are measured here, each length being resolved to plain units and recorded for
 * writing in the same step. The points are in the shape's own units, before its transform.
 */
#include "engine/render/drawing_screen/shapes.h"

#include <cmath>
#include <string_view>

#include "engine/render/drawing_screen/measure.h"
#include "engine/render/drawing_screen/number_writer.h"
#include "engine/render/drawing_screen/refusal.h"

namespace halvane::engine::drawing_screen {
namespace {

// A number in the element's units, or a share of `whole` (the view's width, height or diagonal); 0 when absent.
double ReadLength(pugi::xml_node element, const char* name, double whole) {
    const auto attribute = element.attribute(name);
    if (!attribute) return 0;
    const Measure length = ReadMeasure(name, attribute.value(), Units::PixelsOrShare);
    return length.IsShare ? length.Value * (whole / 100) : length.Value;
}

}  // namespace

std::optional<Geometry> ReadGeometry(pugi::xml_node shape, Point viewSize, SegmentCount& segments) {
    const std::string_view name = shape.name();
    Geometry geometry;
    auto& points = geometry.Points;
    // Reading also records, so the order of the calls is the order of the attributes, and an
    // absent one is written as 0.
    const auto length = [&](const char* attribute, double whole) {
        const double value = ReadLength(shape, attribute, whole);
        geometry.Written.emplace_back(attribute, WriteNumber(value));
        return value;
    };
    const double width = viewSize.x, height = viewSize.y;
    // SVG's base for percentages that belong to neither axis: in a view of 300 by 400 it is about
    // 353.6, so a radius of 10% is about 35.36.
    const double diagonal = std::sqrt((width * width + height * height) / 2);
    if (name == "path") {
        std::string d = ReadPath(shape.attribute("d").value(), points, segments);
        if (d.empty()) return std::nullopt;
        geometry.Written.emplace_back("d", std::move(d));
        return geometry;
    }
    if (name == "polyline" || name == "polygon") {
        geometry.Written.emplace_back("points", ReadPoints(shape.attribute("points").value(), points, segments));
        return geometry;
    }
    if (name == "rect") {
        const double x = length("x", width), y = length("y", height);
        const double w = length("width", width), h = length("height", height);
        if (w < 0 || h < 0) Refuse("a <rect> has a negative size");
        for (const char* radius : {"rx", "ry"}) {
            // An absent radius is not written: in SVG it takes the other's value, while a written
            // 0 would make the corners square.
            if (shape.attribute(radius) && length(radius, radius[1] == 'x' ? width : height) < 0) {
                Refuse("a <rect> has a negative corner");
            }
        }
        points = {{x, y}, {x + w, y + h}, {x, y + h}, {x + w, y}};
    } else if (name == "circle" || name == "ellipse") {
        const double x = length("cx", width), y = length("cy", height);
        const bool isCircle = name == "circle";
        const double rx = isCircle ? length("r", diagonal) : length("rx", width);
        const double ry = isCircle ? rx : length("ry", height);
        if (rx < 0 || ry < 0) Refuse("a <{}> has a negative radius", name);
        points = {{x - rx, y - ry}, {x + rx, y + ry}, {x - rx, y + ry}, {x + rx, y - ry}};
    } else {
        // Any name left over is read as a line. Braces evaluate from left to right, so x1, y1, x2
        // and y2 are written in that order.
        points = {{length("x1", width), length("y1", height)}, {length("x2", width), length("y2", height)}};
    }
    segments.Add(points.size());
    return geometry;
}

}  // namespace halvane::engine::drawing_screen
