/*
 * Reads a `transform` list into a single matrix. ReadTransform takes the steps from left to right
 * with a Scanner, StepOf turns each name and its numbers into a matrix, and Then multiplies that
 * onto the right of the result, so the step written last acts on a point first. An empty text
 * gives the identity. The size of the product is not limited here; ReadOwnTransform in
 * tree_reader.cpp does that for an element's own transform.
 */
#include "engine/render/drawing_screen/transforms.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <fmt/core.h>

#include "engine/render/drawing_screen/number_writer.h"
#include "engine/render/drawing_screen/refusal.h"
#include "engine/render/drawing_screen/scanner.h"

namespace halvane::engine::drawing_screen {
namespace {

constexpr double kRadiansPerDegree = 3.14159265358979323846 / 180;

// One named step, such as "rotate", with the numbers between its parentheses.
Affine StepOf(std::string_view name, const std::vector<double>& values, std::string_view text) {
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
        // A single number scales both axes, whereas a single number to translate moves along x
        // alone.
        step.m = {values[0], 0, 0, count == 2 ? values[1] : values[0], 0, 0};
    } else if (name == "rotate") {
        counts({1, 3});
        const double angle = values[0] * kRadiansPerDegree, cos = std::cos(angle), sin = std::sin(angle);
        const Point about = count == 3 ? Point{values[1], values[2]} : Point{};
        // Read from the last line up: the centre moves to the origin, the turn is made, and the
        // centre moves back. With rotate(90, 10, 0) the point (11, 0) becomes (1, 0), then (0, 1),
        // then (10, 1).
        step = Affine{{1, 0, 0, 1, about.x, about.y}}
                   .Then({{cos, sin, -sin, cos, 0, 0}})
                   .Then({{1, 0, 0, 1, -about.x, -about.y}});
    } else if (name == "skewX" || name == "skewY") {
        counts({1});
        const double slope = std::tan(values[0] * kRadiansPerDegree);
        // For skewX the slope sits where y is added into x: skewX(45) takes (0, 2) to (2, 2).
        step.m =
            name == "skewX" ? std::array<double, 6>{1, 0, slope, 1, 0, 0} : std::array<double, 6>{1, slope, 0, 1, 0, 0};
    } else {
        Refuse("the transform \"{}\" cannot be read", text);
    }
    return step;
}

}  // namespace

Affine Affine::Then(const Affine& inner) const {
    const auto& [a, b, c, d, e, f] = m;
    const auto& n = inner.m;
    // Order matters: translate(10) then scale(2) as `inner` takes x = 3 to 16, and the other way
    // round to 26.
    return {{a * n[0] + c * n[1], b * n[0] + d * n[1], a * n[2] + c * n[3], b * n[2] + d * n[3],
             a * n[4] + c * n[5] + e, b * n[4] + d * n[5] + f}};
}

double Affine::Stretch() const {
    // The root of the summed squares is never below the largest stretch and at most √2 times it:
    // the identity gives about 1.414. The shift in m[4] and m[5] changes no length.
    return std::sqrt(m[0] * m[0] + m[1] * m[1] + m[2] * m[2] + m[3] * m[3]);
}

std::string Affine::Written() const {
    return fmt::format("matrix({} {} {} {} {} {})", WriteNumber(m[0]), WriteNumber(m[1]), WriteNumber(m[2]),
                       WriteNumber(m[3]), WriteNumber(m[4]), WriteNumber(m[5]));
}

Affine ReadTransform(std::string_view text) {
    Scanner scanner(text);
    Affine result;
    while (!scanner.AtEnd()) {
        const std::string_view name = scanner.Word();
        if (!scanner.Take("(")) Refuse("the transform \"{}\" cannot be read", text);
        std::vector<double> values;
        // At the end of the text Take fails and RequireNumber refuses, so an unclosed list ends
        // the loop.
        while (!scanner.Take(")")) {
            if (values.size() == 6) Refuse("the transform \"{}\" cannot be read", text);
            values.push_back(scanner.RequireNumber("the transform"));
            scanner.SkipSeparator();
        }
        result = result.Then(StepOf(name, values, text));
        scanner.SkipSeparator();
    }
    return result;
}

}  // namespace halvane::engine::drawing_screen
