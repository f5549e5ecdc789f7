/*
 * Loads the text as XML and turns the elements below the root, at any depth, into the records of
 * SvgData. The fields that shapes share come from ReadShape, and each kind adds its own geometry.
 * A path is split into commands, traced in the drawing's own units, scaled, and then freed of
 * repeated points. A required value that is absent or does not read throws SvgError, so the caller
 * gets a whole drawing or none.
 */
#include "util/svg/svg_parser.h"

#include <fmt/core.h>
#include <pugixml.hpp>

#include "engine/math/math.h"
#include "engine/render/texture.h"
#include "util/strings.h"
#include "util/svg/svg_bspline.h"
#include "util/svg/svg_command.h"
#include "util/svg/svg_values.h"

namespace halvane::SvgParser {
namespace {

using Element = pugi::xml_node;

// Of all the paths of a drawing together: each point costs memory, and a few bytes of text can ask for millions.
constexpr std::size_t kMostPoints = 1'000'000;
// Compared with a squared length, so points closer than about 0.00001 count as the same.
constexpr float kSamePointSquaredDistance = 9.9999994e-11f;

std::string_view Required(Element element, const char* name) {
    if (!element.attribute(name)) throw SvgError(fmt::format("<{}> has no \"{}\"", element.name(), name));
    return element.attribute(name).value();
}

float Number(Element element, const char* name) {
    return svg::RequireNumber(Required(element, name));
}

// Only an absent attribute gives 0; one that is there but does not read still throws.
float NumberOrZero(Element element, const char* name) {
    return element.attribute(name) ? Number(element, name) : 0;
}

float Extent(Element root, const char* name) {
    // A size in percent has no length of its own here, so any percentage counts as 100.
    return Required(root, name).find('%') != std::string_view::npos ? 100 : Number(root, name);
}

// What follows `opening`, up to the first of `closers`; empty when it is not there.
std::string_view TextAfter(std::string_view text, std::string_view opening, std::string_view closers) {
    const auto start = text.find(opening);
    if (start == std::string_view::npos) return {};
    text.remove_prefix(start + opening.size());
    return Trim(text.substr(0, text.find_first_of(closers)));
}

SvgShape ReadShape(Element element) {
    std::string_view fill = element.attribute("fill").value(), stroke = element.attribute("stroke").value();
    const bool isStroked = !stroke.empty() && stroke.find("none") == std::string_view::npos;
    // Without a stroke-width, a stroked shape gets width 1 and any other 0. This matters because
    // HasStroke is decided by the width alone.
    std::string_view width = element.attribute("stroke-width").as_string(isStroked ? "1" : "0");
    // A style takes the place of all three attributes: what it does not mention becomes empty, not
    // the attribute's value.
    if (const auto style = element.attribute("style")) {
        fill = TextAfter(style.value(), "fill:", ";");
        stroke = TextAfter(style.value(), "stroke:", ";");
        // Any one of these characters ends the width, so "stroke-width:2.5px" gives "2.5".
        width = TextAfter(style.value(), "stroke-width:", "px;");
    }

    SvgShape shape{.Id = element.attribute("id").value(), .StrokeWidth = svg::ToNumber(width).value_or(0)};
    shape.HasStroke = shape.StrokeWidth > 0;
    shape.HasFill = svg::ReadColor(fill, shape.FillColor);
    svg::ReadColor(stroke, shape.StrokeColor);
    const auto bytes = engine::Pixel::From(shape.FillColor);
    shape.HTMLFillColor = fmt::format("{:02X}{:02X}{:02X}{:02X}", bytes.r, bytes.g, bytes.b, bytes.a);
    return shape;
}

// Appends samples of the curve from start, spaced by its length: 10 units at 2.5 points per unit
// give 25 samples. The first sample repeats start, which WithoutRepeats later removes.
void AddCurve(std::vector<Vector2>& points, Vector2 start, const SvgCommand& command, float pointsPerUnit) {
    const auto pair = [&](std::size_t i) { return Vector3{command.Argument(i), command.Argument(i + 1), 0}; };
    SvgBSpline curve(Vector3(start, 0), pair(0), pair(2), pair(4));
    const float count = std::nearbyint(curve.Length() * pointsPerUnit);
    // Must come before the samples are allocated. Written as a negation so that a count that is
    // not a number is refused too. The inner min keeps the unsigned subtraction from wrapping once
    // the path is already over the limit.
    if (!(count <= float(kMostPoints - std::min(points.size(), kMostPoints)))) {
        throw SvgError("too long a curve in " + command.ToString());
    }

    // Even a very short curve gets three samples, so that its middle is there as well as its ends.
    std::vector<Vector3> samples(std::size_t(std::max(count, 3.0f)));
    curve.EvaluatePositions(samples);
    for (const Vector3 sample : samples) points.emplace_back(sample);
}

void Trace(SvgPath& path, const std::vector<SvgCommand>& commands, float pointsPerUnit) {
    std::vector<Vector2>& points = path.Points;
    for (std::size_t i = 0; i < commands.size(); ++i) {
        const SvgCommand& command = commands[i];
        const char letter = command.Command;
        const bool isRepeated = i + 1 < commands.size() && commands[i + 1].Command == letter;
        // Returns a copy, because adding to points may move them while the value is still in use.
        const auto current = [&] {
            if (points.empty()) throw SvgError("no point to start from in " + command.ToString());
            return points.back();
        };

        if (letter == 'M' || letter == 'L') points.emplace_back(command.Argument(0), command.Argument(1));
        // Of a run of H commands only the last adds a point, as they all lie on one line: H10 H20
        // H30 adds just x = 30. V works likewise.
        if (letter == 'H' && !isRepeated) points.emplace_back(command.Argument(0), current().y);
        if (letter == 'V' && !isRepeated) points.emplace_back(current().x, command.Argument(0));
        if (letter == 'C') AddCurve(points, current(), command, pointsPerUnit);
        if (letter == 'Z') path.IsClosed = true;
    }
}

// The last point counts as coming before the first, so a path that never moves has no points left.
std::vector<Vector2> WithoutRepeats(const std::vector<Vector2>& points) {
    std::vector<Vector2> kept;
    for (const Vector2 point : points) {
        // For (0,0), (1,0), (1,1), (0,0) the first point equals the last and is dropped, which
        // leaves (1,0), (1,1), (0,0). A closed outline thus holds its joining point once, at the
        // end.
        const Vector2 step = point - (kept.empty() ? points : kept).back();
        if (glm::dot(step, step) >= kSamePointSquaredDistance) kept.push_back(point);
    }
    return kept;
}

SvgPath ReadPath(Element element, float pointsPerUnit, Vector2 scale) {
    SvgPath path{ReadShape(element)};
    Trace(path, SvgCommand::ParseAll(Required(element, "d")), pointsPerUnit);
    // Scaling comes after Trace, whose point density is per unit of the drawing, and before
    // WithoutRepeats, whose threshold then applies to the final positions.
    for (Vector2& point : path.Points) point *= scale;
    path.Points = WithoutRepeats(path.Points);
    return path;
}

SvgRect ReadRect(Element element, Vector2 scale) {
    // For "rotate(45 10 10)" this is "45 10 10", of which a single number is taken as the angle.
    std::string_view rotation = TextAfter(element.attribute("transform").value(), "rotate(", ")");
    return {ReadShape(element), Vector2{NumberOrZero(element, "x"), NumberOrZero(element, "y")} * scale,
            Vector2{Number(element, "width"), Number(element, "height")}, svg::TakeNumber(rotation).value_or(0)};
}

}  // namespace

SvgData Parse(std::string_view svg, float pointsPerUnit, float scaling) {
    pugi::xml_document document;
    if (const auto result = document.load_buffer(svg.data(), svg.size()); !result) {
        throw SvgError(fmt::format("{} at byte {}", result.description(), result.offset));
    }

    // SVG has y pointing down, so y changes sign: with a scaling of 0.1, (10, 20) becomes (1, -2).
    const Vector2 scale(scaling, -scaling);
    const auto centerOf = [&](Element round) { return Vector2{Number(round, "cx"), Number(round, "cy")} * scale; };
    const Element root = document.document_element();
    SvgData data{.Width = Extent(root, "width"), .Height = Extent(root, "height")};
    std::size_t sampled = 0;
    for (const pugi::xpath_node& found : root.select_nodes("descendant::*")) {
        const Element element = found.node();
        const std::string_view name = element.name(), parent = element.parent().name();
        if (name == "path") {
            data.Paths.push_back(ReadPath(element, pointsPerUnit, scale));
            sampled += data.Paths.back().Points.size();
            // AddCurve limits the curves of one path; this sum limits all paths together, counted
            // after repeats are removed.
            if (sampled > kMostPoints) throw SvgError(fmt::format("more than {} points in the paths", kMostPoints));
        } else if (name == "rect" && parent != "clipPath") {
            data.Rects.push_back(ReadRect(element, scale));
        } else if (name == "circle") {
            data.Circles.push_back({ReadShape(element), centerOf(element), Number(element, "r")});
        } else if (name == "ellipse") {
            data.Ellipses.push_back(
                {ReadShape(element), centerOf(element), Number(element, "rx"), Number(element, "ry")});
        }
    }
    return data;
}

}  // namespace halvane::SvgParser
