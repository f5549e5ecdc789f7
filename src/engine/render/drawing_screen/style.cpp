/*
 * Gathers an element's attributes and style declarations into one map, then takes each through a
 * chain of tests that reads the value, checks it and writes it again in a normal form. A name that
 * no branch takes is dropped, and a value that a branch cannot accept throws Refusal. Only the
 * stroke's width and presence are taken over from the parent; its other properties are not copied
 * into the result. StyleContext carries the gradients and the last stop's offset from one call to
 * the next.
 */
#include "engine/render/drawing_screen/style.h"

#include <algorithm>
#include <map>

#include "engine/core/strings.h"
#include "engine/render/drawing_screen/bounds.h"
#include "engine/render/drawing_screen/gradients.h"
#include "engine/render/drawing_screen/measure.h"
#include "engine/render/drawing_screen/number_writer.h"
#include "engine/render/drawing_screen/paint.h"
#include "engine/render/drawing_screen/refusal.h"
#include "engine/render/drawing_screen/transforms.h"

namespace halvane::engine::drawing_screen {
namespace {

// Views into the document, which outlives them: a path's outline can be megabytes long.
using Declarations = std::map<std::string_view, std::string_view>;

// The attributes, and the declarations of the style in place of those of the same names.
Declarations GivenProperties(pugi::xml_node element) {
    // Keyed by name, so a repeated name keeps its last value, and the properties are later written
    // in the order of their names, not the document's.
    Declarations given;
    for (const pugi::xml_attribute attribute : element.attributes()) given[attribute.name()] = attribute.value();
    std::string_view style = given.contains("style") ? given["style"] : std::string_view();
    Declarations declared;
    while (!style.empty()) {
        const std::string_view declaration = style.substr(0, style.find(';'));
        // The extra 1 is the semicolon, which the last declaration may lack:
        // "fill:red;stroke:blue" loses 9 characters, then min() holds the second cut to the 11
        // that are left.
        style.remove_prefix(std::min(style.size(), declaration.size() + 1));
        const auto colon = declaration.find(':');
        // Passes over the empty piece that a doubled semicolon leaves, and any other without a
        // colon.
        if (colon == std::string_view::npos) continue;
        declared[Trim(declaration.substr(0, colon))] = Trim(declaration.substr(colon + 1));
    }
    for (const auto& [name, value] : declared) given[name] = value;
    return given;
}

double ReadFraction(std::string_view name, std::string_view value, double low, double high) {
    const Measure measure = ReadMeasure(name, value, Units::Share);
    // A value out of range is clamped, not refused: between 0 and 1, "50%" gives 0.5 and "1.7"
    // gives 1.
    return std::clamp(measure.IsShare ? measure.Value / 100 : measure.Value, low, high);
}

std::string ReadKeyword(std::string_view name, std::string_view value,
                        std::initializer_list<std::string_view> allowed) {
    const std::string_view word = Trim(value);
    // The match is exact and heeds case, so the word returned is one of `allowed`, without the
    // space around it.
    if (std::find(allowed.begin(), allowed.end(), word) == allowed.end())
        Refuse("the {} \"{}\" is not drawn", name, value);
    return std::string(word);
}

bool IsPlainName(std::string_view text) {
    // From 1 to 63 characters. The value is not trimmed, so a space anywhere fails the test.
    return !text.empty() && text.size() < 64 && (IsAsciiLetter(text[0]) || text[0] == '_') &&
           std::all_of(text.begin(), text.end(),
                       [](char c) { return IsAsciiLetter(c) || IsAsciiDigit(c) || c == '_' || c == '-' || c == '.'; });
}

}  // namespace

Properties ReadProperties(pugi::xml_node element, Kind kind, const Properties& inherited, StyleContext& context) {
    Properties result;
    // The parent's values hold unless this element gives its own below.
    result.StrokeWidth = inherited.StrokeWidth;
    result.IsStroked = inherited.IsStroked;
    const auto write = [&](std::string_view name, std::string value) {
        result.Written.emplace_back(name, std::move(value));
    };
    for (const auto& [name, value] : GivenProperties(element)) {
        if (name == "fill" || name == "stroke" || name == "stop-color") {
            write(name, ReadPaint(value, name != "stop-color" ? &context.Gradients : nullptr));
            // Judged by the written form, so "none" here switches off a stroke that the parent
            // set.
            if (name == "stroke") result.IsStroked = result.Written.back().second != "none";
        } else if (name == "stroke-width") {
            const double width = ReadMeasure(name, value, Units::Pixels).Value;
            if (width < 0) Refuse("the stroke-width \"{}\" is not a length in pixels", value);
            // Kept even when nothing is stroked here, because a child may set a stroke and inherit
            // this width.
            result.StrokeWidth = width;
            write(name, WriteNumber(width));
        } else if (name == "opacity" || name == "fill-opacity" || name == "stroke-opacity" || name == "stop-opacity") {
            write(name, WriteNumber(ReadFraction(name, value, 0, 1)));
        } else if (name == "stroke-miterlimit") {
            write(name, WriteNumber(ReadFraction(name, value, 1, kMostMiter)));
        } else if (name == "fill-rule") {
            write(name, ReadKeyword(name, value, {"nonzero", "evenodd"}));
        } else if (name == "stroke-linecap") {
            write(name, ReadKeyword(name, value, {"butt", "round", "square"}));
        } else if (name == "stroke-linejoin") {
            write(name, ReadKeyword(name, value, {"miter", "round", "bevel"}));
        } else if (name == "display") {
            write(name, ReadKeyword(name, value, {"inline", "none"}));
        } else if (name == "stroke-dasharray") {
            if (Trim(value) != "none") Refuse("dashed strokes are not drawn");
        } else if (name == "href" || name == "xlink:href") {
            Refuse("a reference to another element is not drawn");
        } else if (name == "id") {
            if (!IsPlainName(value)) Refuse("the id \"{}\" is not a plain name", value);
            write(name, std::string(value));
        } else if (kind == Kind::Gradient) {
            // Stands after the general names, so a gradient's id and references are treated as on
            // other elements. A property that comes back empty is left out.
            if (auto written = ReadGradientProperty(name, value)) write(name, std::move(*written));
        } else if (kind == Kind::Stop && name == "offset") {
            // Offsets never fall: after a stop at 0.6, one at 0.3 is written as 0.6.
            // TreeReader::ReadGradient sets the mark back to 0 for each gradient.
            context.LastOffset = std::max(context.LastOffset, ReadFraction(name, value, 0, 1));
            write(name, WriteNumber(context.LastOffset));
        } else if (name == "transform" && (kind == Kind::Root || kind == Kind::Group || kind == Kind::Shape)) {
            // The root's is kept too, as the rasteriser would draw it; the tree reader moves the checks with it.
            write(name, ReadTransform(value).Written());
        }
        // Anything else is not the rasteriser's business, and is left out.
    }
    return result;
}

}  // namespace halvane::engine::drawing_screen
