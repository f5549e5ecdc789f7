/*
 * Parses a drawing, works out how its units map to pixels, and writes a new drawing from what
 * passes the checks. ScreenDrawing handles the XML and the errors; ScreenRoot settles size and
 * view box, builds the gradient table, writes the root's opening tag and hands the children to
 * TreeReader with the same writer. The gradient table has to exist before any property is read,
 * and the root's attributes have to be written before its opening tag ends.
 */
#include "engine/render/drawing_screen/drawing_screen.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include <fmt/core.h>
#include <pugixml.hpp>

#include "engine/render/drawing_screen/bounds.h"
#include "engine/render/drawing_screen/gradients.h"
#include "engine/render/drawing_screen/measure.h"
#include "engine/render/drawing_screen/number_writer.h"
#include "engine/render/drawing_screen/refusal.h"
#include "engine/render/drawing_screen/scanner.h"
#include "engine/render/drawing_screen/tree_reader.h"
#include "engine/resources/resources.h"

namespace halvane::engine {
namespace drawing_screen {
namespace {

using ViewBox = std::array<double, 4>;  // x, y, width, height

// A missing attribute gives nothing, and the caller falls back on the picture's size; a malformed
// one is refused.
std::optional<ViewBox> ReadViewBox(pugi::xml_attribute attribute) {
    if (!attribute) return std::nullopt;
    Scanner scanner(attribute.value());
    ViewBox box{};
    for (double& value : box) {
        value = scanner.RequireNumber("viewBox");
        scanner.SkipSeparator();
    }
    // A fifth number leaves the scanner short of the end, so it is refused like a box without
    // area.
    if (!scanner.AtEnd() || box[2] <= 0 || box[3] <= 0) Refuse("its viewBox \"{}\" is not a box", attribute.value());
    return box;
}

std::string ScreenRoot(pugi::xml_node root, int width) {
    if (std::string_view(root.name()) != "svg") Refuse("it is not an SVG drawing");
    const auto box = ReadViewBox(root.attribute("viewBox"));
    // The attribute wins over the view box's extent. Only pixels are accepted, so a width of
    // "100%" is refused and does not fall back.
    const auto extent = [&](const char* name, std::optional<double> fallback) {
        const auto attribute = root.attribute(name);
        return attribute ? std::optional(ReadMeasure(name, attribute.value(), Units::Pixels).Value) : fallback;
    };
    const auto pictureWidth = extent("width", box ? std::optional((*box)[2]) : std::nullopt);
    const auto pictureHeight = extent("height", box ? std::optional((*box)[3]) : std::nullopt);
    if (!pictureWidth || !pictureHeight || *pictureWidth <= 0 || *pictureHeight <= 0) {
        Refuse("it is not an SVG with a size");
    }
    // Asking for 512 pixels of a 128 by 64 picture gives a scale of 4 and a frame of 512 by 256.
    // The scale serves the checks only: the width and height written below stay the drawing's own.
    const double scale = width > 0 ? width / *pictureWidth : 1;
    Frame frame;
    frame.Size = {std::ceil(*pictureWidth * scale), std::ceil(*pictureHeight * scale)};
    if (frame.Size.x > kLongestSide || frame.Size.y > kLongestSide) {
        Refuse("it would be drawn {} by {} pixels, more than {} on a side", frame.Size.x, frame.Size.y, kLongestSide);
    }
    const ViewBox view = box.value_or(ViewBox{0.0, 0.0, *pictureWidth, *pictureHeight});
    frame.ViewSize = {view[2], view[3]};
    const double pixelsPerUnit = scale * std::max(*pictureWidth / view[2], *pictureHeight / view[3]);
    // The offset puts the view box's corner at pixel (0, 0): at 2 pixels a unit, a box that starts
    // at x = 10 is moved by -20.
    frame.ToPixels = {{pixelsPerUnit, 0, 0, pixelsPerUnit, -pixelsPerUnit * view[0], -pixelsPerUnit * view[1]}};
    if (pixelsPerUnit > kLargestFactor) Refuse("its viewBox is too small for its size");
    if (root.attribute("preserveAspectRatio")) Refuse("preserveAspectRatio is not drawn");

    const GradientTable gradients(root);
    DrawingWriter out;
    out.Open("svg");
    out.Attribute("xmlns", "http://www.w3.org/2000/svg");
    // Only what the root itself gave is written; a size taken from the view box stays implied by
    // it.
    for (const auto& [name, value] : {std::pair{"width", pictureWidth}, {"height", pictureHeight}}) {
        if (root.attribute(name)) out.Attribute(name, WriteNumber(*value));
    }
    if (box) {
        out.Attribute("viewBox", fmt::format("{} {} {} {}", WriteNumber(view[0]), WriteNumber(view[1]),
                                             WriteNumber(view[2]), WriteNumber(view[3])));
    }
    StyleContext style{gradients};
    const Properties properties = ReadProperties(root, Kind::Root, {}, style);
    for (const auto& [name, value] : properties.Written) out.Attribute(name, value);
    out.EndOpening();
    // The rasteriser moves everything by the root's transform, so the checks must see where it lands.
    TreeReader(frame, gradients, out)
        .ReadChildren(root, properties, frame.ToPixels.Then(ReadOwnTransform(root, frame.ToPixels)), 0);
    out.Close("svg");
    return std::move(out).Written();
}

}  // namespace
}  // namespace drawing_screen

// A Refusal holds the reason alone. It is turned into a ResourceError here, where the file's name
// is known, so a drawing that is not XML and one that is refused reach the caller as the same
// type.
std::string ScreenDrawing(std::string_view file, std::string_view svg, int width) {
    pugi::xml_document document;
    // Only the elements: what the rasteriser gets is written here, and holds no comments, entities or declarations.
    const pugi::xml_parse_result parsed = document.load_buffer(svg.data(), svg.size(), pugi::parse_default);
    if (!parsed) throw ResourceError(file, fmt::format("it is not XML: {}", parsed.description()));
    try {
        return drawing_screen::ScreenRoot(document.document_element(), width);
    } catch (const drawing_screen::Refusal& refusal) {
        throw ResourceError(file, refusal.what());
    }
}

}  // namespace halvane::engine
