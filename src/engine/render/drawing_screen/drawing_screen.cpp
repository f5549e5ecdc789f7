#include "engine/render/drawing_screen.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <map>
#include <optional>
#include <vector>

#include <fmt/core.h>
#include <pugixml.hpp>

#include "engine/resources/resources.h"

namespace halvane::engine {
// Named, so that its names stay apart from those of the files compiled with it.
namespace drawing_screen {

using Element = pugi::xml_node;

// Beyond these the rasteriser's arithmetic overflows or its work grows past a moment.
constexpr double kLargestNumber = 100'000;
constexpr double kFarthestPixel = 100'000;  // from the picture's corner: its fixed point holds about 400,000
constexpr double kLargestFactor = 1e8;      // of a transform, drawn, so that inverting it stays finite
constexpr int kLongestSide = 4096;          // of the picture, in pixels
constexpr int kMostSegments = 10'000;
// The rasteriser's work, in pixels: it fills every shape's box, and follows each edge down every row that it crosses,
// which costs some ten times as much a row. At this many it takes about a second.
constexpr double kMostWork = 1 << 26;
constexpr double kWorkOfAnEdgeRow = 10;
constexpr int kDeepest = 32;
constexpr double kMostMiter = 10;

// Caught at the top and given the file's name.
struct Refusal : std::runtime_error {
    using std::runtime_error::runtime_error;
};

template <class... Arguments>
[[noreturn]] void Refuse(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
    throw Refusal(fmt::format(format, std::forward<Arguments>(arguments)...));
}

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    return text;
}

// Numbers as the rasteriser reads them back exactly, never with an exponent.
std::string Write(double value) {
    const auto single = static_cast<float>(value);
    if (std::abs(single) < 1e-9f) return "0";
    std::string text = fmt::format("{:.9g}", single);
    if (text.find('e') == std::string::npos) return text;
    text = fmt::format("{:.12f}", single);
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
    return text;
}

// Reads lists of numbers, flags and words, by the grammar of the drawing's attributes.
class Scanner {
public:
    explicit Scanner(std::string_view text) : _text(text) {}

    bool AtEnd() {
        SkipSpace();
        return _at == _text.size();
    }
    char Peek() {
        SkipSpace();
        return _at < _text.size() ? _text[_at] : '\0';
    }
    bool Take(std::string_view word) {
        SkipSpace();
        if (!_text.substr(_at).starts_with(word)) return false;
        _at += word.size();
        return true;
    }
    // A comma between two values, with any space around it, or space alone.
    void SkipSeparator() {
        SkipSpace();
        if (_at < _text.size() && _text[_at] == ',') ++_at;
        SkipSpace();
    }
    std::string_view Rest() const { return _text.substr(_at); }
    // The letters from here on.
    std::string_view Word() {
        SkipSpace();
        const std::size_t start = _at;
        while (_at < _text.size() && IsLetter(_text[_at])) ++_at;
        return _text.substr(start, _at - start);
    }
    // One character, such as a command of a path.
    char Next() {
        const char c = Peek();
        if (c != '\0') ++_at;
        return c;
    }

    std::optional<double> Number() {
        SkipSpace();
        std::size_t end = _at;
        const auto digitsFrom = [&](std::size_t at) {
            while (at < _text.size() && IsDigit(_text[at])) ++at;
            return at;
        };
        if (end < _text.size() && (_text[end] == '+' || _text[end] == '-')) ++end;
        const std::size_t integer = end;
        end = digitsFrom(end);
        std::size_t digits = end - integer;
        if (end < _text.size() && _text[end] == '.') {
            const std::size_t fraction = end + 1;
            end = digitsFrom(fraction);
            digits += end - fraction;
        }
        if (digits == 0) return std::nullopt;
        bool isSmall = false;
        if (end < _text.size() && (_text[end] == 'e' || _text[end] == 'E')) {
            std::size_t exponent = end + 1;
            if (exponent < _text.size() && (_text[exponent] == '+' || _text[exponent] == '-')) {
                isSmall = _text[exponent] == '-';
                ++exponent;
            }
            // Otherwise the letter is not part of the number, as in "1em".
            if (exponent < _text.size() && IsDigit(_text[exponent])) end = digitsFrom(exponent);
        }
        const std::string_view written = _text.substr(_at, end - _at);
        const std::string_view unsigned_ = written.starts_with('+') ? written.substr(1) : written;
        double value = 0;
        const auto [stop, error] = std::from_chars(unsigned_.data(), unsigned_.data() + unsigned_.size(), value);
        if (error == std::errc::result_out_of_range && isSmall) {
            value = 0;
        } else if (error == std::errc::result_out_of_range) {
            Refuse("the number {} is too large", written);
        } else if (error != std::errc() || stop != unsigned_.data() + unsigned_.size()) {
            Refuse("the number {} cannot be read", written);
        }
        if (std::abs(value) > kLargestNumber) Refuse("the number {} is too large", written);
        _at = end;
        return value;
    }

    double RequireNumber(std::string_view what) {
        if (const auto number = Number()) return *number;
        Refuse("{} cannot be read at \"{}\"", what, Rest().substr(0, 20));
    }

    // The flags of an arc are single digits, which may stand right before the next number.
    std::optional<bool> Flag() {
        const char c = Peek();
        if (c != '0' && c != '1') return std::nullopt;
        ++_at;
        return c == '1';
    }

private:
    void SkipSpace() {
        while (_at < _text.size() && IsSpace(_text[_at])) ++_at;
    }

    std::string_view _text;
    std::size_t _at = 0;
};

struct Point {
    double x = 0, y = 0;
};

// x' = a x + c y + e, y' = b x + d y + f.
struct Affine {
    std::array<double, 6> m{1, 0, 0, 1, 0, 0};

    Affine Then(const Affine& inner) const {
        const auto& [a, b, c, d, e, f] = m;
        const auto& n = inner.m;
        return {{a * n[0] + c * n[1], b * n[0] + d * n[1], a * n[2] + c * n[3], b * n[2] + d * n[3],
                 a * n[4] + c * n[5] + e, b * n[4] + d * n[5] + f}};
    }
    Point Apply(Point p) const { return {m[0] * p.x + m[2] * p.y + m[4], m[1] * p.x + m[3] * p.y + m[5]}; }
    // At least the most that it stretches a length.
    double Stretch() const { return std::sqrt(m[0] * m[0] + m[1] * m[1] + m[2] * m[2] + m[3] * m[3]); }
    std::string Written() const {
        return fmt::format("matrix({} {} {} {} {} {})", Write(m[0]), Write(m[1]), Write(m[2]), Write(m[3]), Write(m[4]),
                           Write(m[5]));
    }
};

Affine ReadTransform(std::string_view text) {
    constexpr double kRadiansPerDegree = 3.14159265358979323846 / 180;
    Scanner scanner(text);
    Affine result;
    while (!scanner.AtEnd()) {
        const std::string_view name = scanner.Word();
        if (!scanner.Take("(")) Refuse("the transform \"{}\" cannot be read", text);
        std::vector<double> values;
        while (!scanner.Take(")")) {
            if (values.size() == 6) Refuse("the transform \"{}\" cannot be read", text);
            values.push_back(scanner.RequireNumber("the transform"));
            scanner.SkipSeparator();
        }
        const std::size_t count = values.size();
        const auto counts = [&](std::initializer_list<std::size_t> allowed) {
            if (std::find(allowed.begin(), allowed.end(), count) == allowed.end()) {
                Refuse("{} in the transform \"{}\" takes other numbers", name, text);
            }
        };
        Affine step;
        if (name == "matrix") {
            counts({6});
            std::copy(values.begin(), values.end(), step.m.begin());
        } else if (name == "translate") {
            counts({1, 2});
            step.m = {1, 0, 0, 1, values[0], count == 2 ? values[1] : 0};
        } else if (name == "scale") {
            counts({1, 2});
            step.m = {values[0], 0, 0, count == 2 ? values[1] : values[0], 0, 0};
        } else if (name == "rotate") {
            counts({1, 3});
            const double angle = values[0] * kRadiansPerDegree, cos = std::cos(angle), sin = std::sin(angle);
            const Point about = count == 3 ? Point{values[1], values[2]} : Point{};
            step = Affine{{1, 0, 0, 1, about.x, about.y}}
                       .Then({{cos, sin, -sin, cos, 0, 0}})
                       .Then({{1, 0, 0, 1, -about.x, -about.y}});
        } else if (name == "skewX" || name == "skewY") {
            counts({1});
            const double slope = std::tan(values[0] * kRadiansPerDegree);
            step.m = name == "skewX" ? std::array<double, 6>{1, 0, slope, 1, 0, 0}
                                     : std::array<double, 6>{1, slope, 0, 1, 0, 0};
        } else {
            Refuse("the transform \"{}\" cannot be read", text);
        }
        result = result.Then(step);
        scanner.SkipSeparator();
    }
    return result;
}

// What the rasteriser is given of one element, and what it draws.
struct Properties {
    std::vector<std::pair<std::string, std::string>> Written;
    double StrokeWidth = 1;  // inherited, in the element's own units
    bool IsStroked = false;  // inherited; a stroke adds an outline on either side
};

class Screen {
public:
    Screen(Element root, int width) { ReadRoot(root, width); }

    std::string Drawing() && { return std::move(_out); }

private:
    void ReadRoot(Element root, int width) {
        if (std::string_view(root.name()) != "svg") Refuse("it is not an SVG drawing");
        const auto box = ReadViewBox(root.attribute("viewBox"));
        const auto extent = [&](const char* name, std::optional<double> fallback) {
            const auto attribute = root.attribute(name);
            if (!attribute) return fallback;
            Scanner scanner(attribute.value());
            const double value = scanner.RequireNumber(name);
            scanner.Take("px");
            if (!scanner.AtEnd()) Refuse("its {} \"{}\" is not in pixels", name, attribute.value());
            return std::optional(value);
        };
        const auto pictureWidth = extent("width", box ? std::optional((*box)[2]) : std::nullopt);
        const auto pictureHeight = extent("height", box ? std::optional((*box)[3]) : std::nullopt);
        if (!pictureWidth || !pictureHeight || *pictureWidth <= 0 || *pictureHeight <= 0) {
            Refuse("it is not an SVG with a size");
        }
        const double scale = width > 0 ? width / *pictureWidth : 1;
        _size = {std::ceil(*pictureWidth * scale), std::ceil(*pictureHeight * scale)};
        if (_size.x > kLongestSide || _size.y > kLongestSide) {
            Refuse("it would be drawn {} by {} pixels, more than {} on a side", _size.x, _size.y, kLongestSide);
        }
        const std::array<double, 4> view = box.value_or(std::array{0.0, 0.0, *pictureWidth, *pictureHeight});
        _viewSize = {view[2], view[3]};
        const double pixelsPerUnit = scale * std::max(*pictureWidth / view[2], *pictureHeight / view[3]);
        _toPixels = {{pixelsPerUnit, 0, 0, pixelsPerUnit, -pixelsPerUnit * view[0], -pixelsPerUnit * view[1]}};
        if (pixelsPerUnit > kLargestFactor) Refuse("its viewBox is too small for its size");
        if (root.attribute("preserveAspectRatio")) Refuse("preserveAspectRatio is not drawn");

        FindGradients(root, 0);
        _out = "<svg xmlns=\"http://www.w3.org/2000/svg\"";
        for (const auto& [name, value] : {std::pair{"width", pictureWidth}, {"height", pictureHeight}}) {
            if (root.attribute(name)) _out += fmt::format(" {}=\"{}\"", name, Write(*value));
        }
        if (box) {
            _out +=
                fmt::format(" viewBox=\"{} {} {} {}\"", Write(view[0]), Write(view[1]), Write(view[2]), Write(view[3]));
        }
        const Properties properties = ReadProperties(root, Kind::Root, {});
        WriteProperties(properties);
        _out += ">";
        ReadChildren(root, properties, _toPixels, 1);
        _out += "</svg>";
    }

    static std::optional<std::array<double, 4>> ReadViewBox(pugi::xml_attribute attribute) {
        if (!attribute) return std::nullopt;
        Scanner scanner(attribute.value());
        std::array<double, 4> box{};
        for (double& value : box) {
            value = scanner.RequireNumber("viewBox");
            scanner.SkipSeparator();
        }
        if (!scanner.AtEnd() || box[2] <= 0 || box[3] <= 0)
            Refuse("its viewBox \"{}\" is not a box", attribute.value());
        return box;
    }

    // The stops of each gradient, so that a paint can be checked before its gradient is read.
    void FindGradients(Element element, int depth) {
        if (depth > kDeepest) Refuse("its elements are nested more than {} deep", kDeepest);
        for (Element child : element.children()) {
            if (child.type() != pugi::node_element) continue;
            if (++_elements > kMostSegments) Refuse("it has more than {} elements", kMostSegments);
            const std::string_view name = child.name();
            if (name == "linearGradient" || name == "radialGradient") {
                const std::string id = child.attribute("id").value();
                const auto stops = std::distance(child.children("stop").begin(), child.children("stop").end());
                if (!id.empty() && !_gradientStops.emplace(id, stops).second)
                    Refuse("the id \"{}\" is given twice", id);
            }
            if (name == "g" || name == "defs") FindGradients(child, depth + 1);
        }
    }

    enum class Kind { Root, Group, Shape, Gradient, Stop };

    void ReadChildren(Element parent, const Properties& inherited, const Affine& toPixels, int depth) {
        const std::string_view parentName = parent.name();
        const bool inGradient = parentName == "linearGradient" || parentName == "radialGradient";
        for (Element child : parent.children()) {
            if (child.type() != pugi::node_element) continue;
            const std::string_view name = child.name();
            // Notes for people and other programs draw nothing.
            if (name == "title" || name == "desc" || name == "metadata" || name.find(':') != std::string_view::npos) {
                continue;
            }
            if (inGradient && name != "stop") Refuse("a gradient holds only <stop>, not <{}>", name);
            if (!inGradient && name == "stop") Refuse("<stop> stands outside a gradient");
            if (name == "g" || name == "defs") {
                ReadGroup(child, inherited, toPixels, depth);
            } else if (name == "linearGradient" || name == "radialGradient") {
                ReadGradient(child, depth);
            } else if (name == "stop") {
                ReadStop(child);
            } else if (name == "path" || name == "rect" || name == "circle" || name == "ellipse" || name == "line" ||
                       name == "polyline" || name == "polygon") {
                ReadShape(child, inherited, toPixels);
            } else {
                Refuse("<{}> is not drawn", name);
            }
        }
    }

    void ReadGroup(Element group, const Properties& inherited, const Affine& outer, int depth) {
        const Affine toPixels = outer.Then(ReadOwnTransform(group, outer));
        const Properties properties = ReadProperties(group, Kind::Group, inherited);
        Open(group, properties);
        _out += ">";
        ReadChildren(group, properties, toPixels, depth + 1);
        _out += fmt::format("</{}>", group.name());
    }

    void ReadGradient(Element gradient, int depth) {
        const Properties properties = ReadProperties(gradient, Kind::Gradient, {});
        Open(gradient, properties);
        _out += ">";
        _lastOffset = 0;
        ReadChildren(gradient, properties, _toPixels, depth + 1);
        // One stop is one colour throughout, which the rasteriser draws only from two.
        if (std::distance(gradient.children("stop").begin(), gradient.children("stop").end()) == 1) {
            ReadStop(gradient.child("stop"));
        }
        _out += fmt::format("</{}>", gradient.name());
    }

    void ReadStop(Element stop) {
        Open(stop, ReadProperties(stop, Kind::Stop, {}));
        _out += "/>";
    }

    void ReadShape(Element shape, const Properties& inherited, const Affine& outer) {
        const Affine toPixels = outer.Then(ReadOwnTransform(shape, outer));
        const Properties properties = ReadProperties(shape, Kind::Shape, inherited);
        const std::string_view name = shape.name();
        std::vector<Point> points;
        std::vector<std::pair<std::string, std::string>> geometry;
        const auto length = [&](const char* attribute, double whole) {
            const double value = ReadLength(shape, attribute, whole);
            geometry.emplace_back(attribute, Write(value));
            return value;
        };
        const double width = _viewSize.x, height = _viewSize.y;
        const double diagonal = std::sqrt((width * width + height * height) / 2);
        if (name == "path") {
            const std::string d = ReadPath(shape.attribute("d").value(), points);
            if (d.empty()) return;
            geometry.emplace_back("d", d);
        } else if (name == "rect") {
            const double x = length("x", width), y = length("y", height);
            const double w = length("width", width), h = length("height", height);
            if (w < 0 || h < 0) Refuse("a <rect> has a negative size");
            for (const char* radius : {"rx", "ry"}) {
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
        } else if (name == "line") {
            points = {{length("x1", width), length("y1", height)}, {length("x2", width), length("y2", height)}};
        } else {
            geometry.emplace_back("points", ReadPoints(shape.attribute("points").value(), points));
        }
        if (properties.StrokeWidth * toPixels.Stretch() > kLongestSide) {
            Refuse("a <{}> has a stroke too wide to be drawn", name);
        }
        _segments += int(points.size());
        if (_segments > kMostSegments) Refuse("it has more than {} segments", kMostSegments);
        Cover(points, properties, toPixels);

        Open(shape, properties);
        for (const auto& [attribute, value] : geometry) _out += fmt::format(" {}=\"{}\"", attribute, value);
        _out += "/>";
    }

    // Checks that the shape stays within reach once drawn, and counts the pixels that it may touch.
    // The points are in order along the outline, so that the rows between them are those that its edges cross.
    void Cover(const std::vector<Point>& points, const Properties& properties, const Affine& toPixels) {
        if (points.empty()) return;
        Point low{kFarthestPixel, kFarthestPixel}, high{-kFarthestPixel, -kFarthestPixel};
        double rows = 0;
        for (std::size_t i = 0; i < points.size(); ++i) {
            const Point pixel = toPixels.Apply(points[i]);
            if (!(std::abs(pixel.x) <= kFarthestPixel && std::abs(pixel.y) <= kFarthestPixel)) {
                Refuse("the point ({}, {}) is drawn too far out", Write(points[i].x), Write(points[i].y));
            }
            if (i > 0) rows += std::min(std::abs(pixel.y - toPixels.Apply(points[i - 1]).y), _size.y);
            low = {std::min(low.x, pixel.x), std::min(low.y, pixel.y)};
            high = {std::max(high.x, pixel.x), std::max(high.y, pixel.y)};
        }
        const double margin = properties.StrokeWidth * toPixels.Stretch() * kMostMiter / 2;
        const auto covered = [&](double from, double to, double side) {
            return std::max(0.0, std::min(to + margin, side) - std::max(from - margin, 0.0)) + 1;
        };
        _work += covered(low.x, high.x, _size.x) * covered(low.y, high.y, _size.y) +
                 rows * kWorkOfAnEdgeRow * (properties.IsStroked ? 3 : 1);
        if (_work > kMostWork) Refuse("it would take too long to draw at this size");
    }

    Affine ReadOwnTransform(Element element, const Affine& outer) {
        const auto attribute = element.attribute("transform");
        if (!attribute) return {};
        const Affine own = ReadTransform(attribute.value());
        for (const double factor : outer.Then(own).m) {
            if (!(std::abs(factor) <= kLargestFactor)) Refuse("the transform \"{}\" is too large", attribute.value());
        }
        return own;
    }

    // A number in the element's units, or a share of `whole` (the view's width, height or diagonal); 0 when absent.
    static double ReadLength(Element element, const char* name, double whole) {
        const auto attribute = element.attribute(name);
        if (!attribute) return 0;
        Scanner scanner(attribute.value());
        double value = scanner.RequireNumber(name);
        if (scanner.Take("%"))
            value *= whole / 100;
        else
            scanner.Take("px");
        if (!scanner.AtEnd()) Refuse("the {} \"{}\" is not a length in pixels", name, attribute.value());
        return value;
    }

    // The points of a polyline or polygon, in pairs.
    static std::string ReadPoints(std::string_view text, std::vector<Point>& points) {
        Scanner scanner(text);
        std::string written;
        while (!scanner.AtEnd()) {
            const double x = scanner.RequireNumber("the points");
            scanner.SkipSeparator();
            const double y = scanner.RequireNumber("the points");
            scanner.SkipSeparator();
            points.push_back({x, y});
            written += fmt::format("{}{} {}", written.empty() ? "" : " ", Write(x), Write(y));
        }
        return written;
    }

    // Writes the path again in absolute commands of the kinds M, L, C, Q, A and Z, and adds every point that bounds
    // it. Empty when there is nothing to draw.
    static std::string ReadPath(std::string_view text, std::vector<Point>& points) {
        Scanner scanner(text);
        std::string written;
        Point current, start, control;
        char previous = ' ';
        const auto add = [&](char command, std::initializer_list<Point> through) {
            written += command;
            for (const Point point : through) {
                written += fmt::format(" {} {}", Write(point.x), Write(point.y));
                points.push_back(point);
            }
            written += ' ';
        };
        char command = ' ';
        while (!scanner.AtEnd()) {
            const char next = scanner.Peek();
            if (IsLetter(next)) {
                command = scanner.Next();
            } else if (command == ' ' || command == 'Z' || command == 'z') {
                Refuse("the path cannot be read at \"{}\"", scanner.Rest().substr(0, 20));
            }
            if (written.empty() && command != 'M' && command != 'm') Refuse("the path does not start with a move");

            const bool isRelative = command >= 'a';
            const Point origin = isRelative ? current : Point{};
            const auto number = [&] {
                const double value = scanner.RequireNumber("the path");
                scanner.SkipSeparator();
                return value;
            };
            const auto point = [&] {
                const double x = number(), y = number();
                return Point{origin.x + x, origin.y + y};
            };
            const auto reflected = [&](bool isSameKind) {
                return isSameKind ? Point{2 * current.x - control.x, 2 * current.y - control.y} : current;
            };
            const char kind = char(command & ~0x20);
            switch (kind) {
                case 'M':
                    current = start = point();
                    add('M', {current});
                    // Further pairs are lines.
                    command = isRelative ? 'l' : 'L';
                    break;
                case 'L':
                    current = point();
                    add('L', {current});
                    break;
                case 'H':
                    current.x = origin.x + number();
                    add('L', {current});
                    break;
                case 'V':
                    current.y = (isRelative ? current.y : 0) + number();
                    add('L', {current});
                    break;
                case 'C':
                case 'S': {
                    const Point first = kind == 'C' ? point() : reflected(previous == 'C' || previous == 'S');
                    control = point();
                    current = point();
                    add('C', {first, control, current});
                    break;
                }
                case 'Q':
                case 'T': {
                    control = kind == 'Q' ? point() : reflected(previous == 'Q' || previous == 'T');
                    current = point();
                    add('Q', {control, current});
                    break;
                }
                case 'A': {
                    const double rx = std::abs(number()), ry = std::abs(number()), rotation = number();
                    const auto large = scanner.Flag();
                    scanner.SkipSeparator();
                    const auto sweep = scanner.Flag();
                    scanner.SkipSeparator();
                    if (!large || !sweep) Refuse("the path has an arc without its flags");
                    const Point from = current;
                    current = point();
                    written += fmt::format("A {} {} {} {} {} {} {} ", Write(rx), Write(ry), Write(rotation),
                                           int(*large), int(*sweep), Write(current.x), Write(current.y));
                    // The arc stays within its radii of either end.
                    const double reach = 2 * std::max(rx, ry);
                    for (const Point end : {from, current}) {
                        points.push_back({end.x - reach, end.y - reach});
                        points.push_back({end.x + reach, end.y + reach});
                    }
                    points.push_back(current);
                    break;
                }
                case 'Z':
                    current = start;
                    written += "Z ";
                    break;
                default: Refuse("the path has the unknown command {}", command);
            }
            previous = kind;
            scanner.SkipSeparator();
        }
        if (!written.empty()) written.pop_back();
        return written;
    }

    Properties ReadProperties(Element element, Kind kind, const Properties& inherited) {
        // A style's declarations count before the attributes of the same names.
        std::map<std::string, std::string, std::less<>> given;
        for (const pugi::xml_attribute attribute : element.attributes()) given[attribute.name()] = attribute.value();
        std::string_view style = given.contains("style") ? std::string_view(given["style"]) : std::string_view();
        std::map<std::string, std::string, std::less<>> declared;
        while (!style.empty()) {
            const std::string_view declaration = style.substr(0, style.find(';'));
            style.remove_prefix(std::min(style.size(), declaration.size() + 1));
            const auto colon = declaration.find(':');
            if (colon == std::string_view::npos) continue;
            declared[std::string(Trim(declaration.substr(0, colon)))] = Trim(declaration.substr(colon + 1));
        }
        for (auto& [name, value] : declared) given[name] = value;

        Properties result;
        result.StrokeWidth = inherited.StrokeWidth;
        result.IsStroked = inherited.IsStroked;
        const auto write = [&](std::string_view name, std::string value) {
            result.Written.emplace_back(name, std::move(value));
        };
        const auto number = [&](const std::string& name, const std::string& text, double low, double high) {
            Scanner scanner(text);
            const double value = scanner.RequireNumber(name);
            const bool isShare = scanner.Take("%");
            if (!scanner.AtEnd()) Refuse("the {} \"{}\" is not a number", name, text);
            return std::clamp(isShare ? value / 100 : value, low, high);
        };
        const auto keyword = [&](const std::string& name, const std::string& text,
                                 std::initializer_list<std::string_view> allowed) {
            const std::string_view word = Trim(text);
            if (std::find(allowed.begin(), allowed.end(), word) == allowed.end()) {
                Refuse("the {} \"{}\" is not drawn", name, text);
            }
            write(name, std::string(word));
        };
        for (const auto& [name, value] : given) {
            if (name == "fill" || name == "stroke" || name == "stop-color") {
                write(name, ReadPaint(value, name != "stop-color"));
                if (name == "stroke") result.IsStroked = result.Written.back().second != "none";
            } else if (name == "stroke-width") {
                Scanner scanner(value);
                const double width = scanner.RequireNumber(name);
                scanner.Take("px");
                if (!scanner.AtEnd() || width < 0) Refuse("the stroke-width \"{}\" is not a length in pixels", value);
                result.StrokeWidth = width;
                write(name, Write(width));
            } else if (name == "opacity" || name == "fill-opacity" || name == "stroke-opacity" ||
                       name == "stop-opacity") {
                write(name, Write(number(name, value, 0, 1)));
            } else if (name == "stroke-miterlimit") {
                write(name, Write(number(name, value, 1, kMostMiter)));
            } else if (name == "fill-rule") {
                keyword(name, value, {"nonzero", "evenodd"});
            } else if (name == "stroke-linecap") {
                keyword(name, value, {"butt", "round", "square"});
            } else if (name == "stroke-linejoin") {
                keyword(name, value, {"miter", "round", "bevel"});
            } else if (name == "display") {
                keyword(name, value, {"inline", "none"});
            } else if (name == "stroke-dasharray") {
                if (Trim(value) != "none") Refuse("dashed strokes are not drawn");
            } else if (name == "href" || name == "xlink:href") {
                Refuse("a reference to another element is not drawn");
            } else if (name == "id") {
                const bool isName = !value.empty() && value.size() < 64 && (IsLetter(value[0]) || value[0] == '_') &&
                                    std::all_of(value.begin(), value.end(), [](char c) {
                                        return IsLetter(c) || IsDigit(c) || c == '_' || c == '-' || c == '.';
                                    });
                if (!isName) Refuse("the id \"{}\" is not a plain name", value);
                write(name, value);
            } else if (kind == Kind::Gradient) {
                ReadGradientProperty(name, value, write);
            } else if (kind == Kind::Stop && name == "offset") {
                _lastOffset = std::max(_lastOffset, number(name, value, 0, 1));
                write(name, Write(_lastOffset));
            } else if (name == "transform" && (kind == Kind::Group || kind == Kind::Shape)) {
                write(name, ReadTransform(value).Written());
            }
            // Anything else is not the rasteriser's business, and is left out.
        }
        return result;
    }

    template <class Out>
    void ReadGradientProperty(const std::string& name, const std::string& value, const Out& write) {
        if (name == "gradientUnits") {
            if (value != "userSpaceOnUse" && value != "objectBoundingBox") Refuse("the gradientUnits \"{}\"", value);
            write(name, value);
        } else if (name == "spreadMethod") {
            if (Trim(value) != "pad") Refuse("a gradient that repeats is not drawn");
        } else if (name == "gradientTransform") {
            const Affine transform = ReadTransform(value);
            for (const double factor : transform.m) {
                if (!(std::abs(factor) <= kLargestNumber)) Refuse("the gradientTransform \"{}\" is too large", value);
            }
            write(name, transform.Written());
        } else if (name == "x1" || name == "y1" || name == "x2" || name == "y2" || name == "cx" || name == "cy" ||
                   name == "r" || name == "fx" || name == "fy") {
            Scanner scanner(value);
            const double number = scanner.RequireNumber(name);
            const bool isShare = scanner.Take("%");
            if (!isShare) scanner.Take("px");
            if (!scanner.AtEnd()) Refuse("the {} \"{}\" is not a length", name, value);
            if (name == "r" && number < 0) Refuse("a gradient has a negative radius");
            write(name, Write(number) + (isShare ? "%" : ""));
        }
    }

    std::string ReadPaint(const std::string& text, bool mayBeGradient) const {
        const std::string_view paint = Trim(text);
        const auto isHex = [](char c) { return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); };
        if (paint.starts_with('#')) {
            const std::string_view digits = paint.substr(1);
            if ((digits.size() == 3 || digits.size() == 6) && std::all_of(digits.begin(), digits.end(), isHex)) {
                return std::string(paint);
            }
        } else if (paint.starts_with("rgb(")) {
            Scanner scanner(paint.substr(4));
            std::array<int, 3> channels{};
            for (int& channel : channels) {
                const double value = scanner.RequireNumber("the colour");
                const double share = scanner.Take("%") ? value / 100 : value / 255;
                channel = int(std::lround(std::clamp(share, 0.0, 1.0) * 255));
                scanner.SkipSeparator();
            }
            if (scanner.Take(")") && scanner.AtEnd()) {
                return fmt::format("rgb({},{},{})", channels[0], channels[1], channels[2]);
            }
        } else if (mayBeGradient && paint.starts_with("url(#") && paint.ends_with(')')) {
            // A gradient that is missing or has no stop paints nothing.
            const std::string id(paint.substr(5, paint.size() - 6));
            const auto found = _gradientStops.find(id);
            return found != _gradientStops.end() && found->second > 0 ? fmt::format("url(#{})", id) : "none";
        } else if (!paint.empty() && paint.size() <= 20 && std::all_of(paint.begin(), paint.end(), IsLetter)) {
            return std::string(paint);  // a colour's name, or none
        }
        Refuse("the colour \"{}\" cannot be read", text);
    }

    void Open(Element element, const Properties& properties) {
        _out += fmt::format("<{}", element.name());
        WriteProperties(properties);
    }

    void WriteProperties(const Properties& properties) {
        for (const auto& [name, value] : properties.Written) _out += fmt::format(" {}=\"{}\"", name, value);
    }

    Point _size, _viewSize;
    Affine _toPixels;
    std::map<std::string, std::ptrdiff_t, std::less<>> _gradientStops;
    double _lastOffset = 0;
    int _elements = 0, _segments = 0;
    double _work = 0;
    std::string _out;
};

}  // namespace drawing_screen

std::string ScreenDrawing(std::string_view file, std::string_view svg, int width) {
    using namespace drawing_screen;
    pugi::xml_document document;
    // Only the elements: what the rasteriser gets is written here, and holds no comments, entities or declarations.
    const pugi::xml_parse_result parsed = document.load_buffer(svg.data(), svg.size(), pugi::parse_default);
    if (!parsed) throw ResourceError(file, fmt::format("it is not XML: {}", parsed.description()));
    try {
        return Screen(document.document_element(), width).Drawing();
    } catch (const Refusal& refusal) {
        throw ResourceError(file, refusal.what());
    }
}

}  // namespace halvane::engine
