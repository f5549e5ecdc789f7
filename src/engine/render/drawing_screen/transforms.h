// Points and the affine transforms that move them, as the drawing's `transform` attributes write them.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace halvane::engine::drawing_screen {

struct Point {
    double x = 0, y = 0;
};

// x' = a x + c y + e, y' = b x + d y + f.
struct Affine {
    std::array<double, 6> m{1, 0, 0, 1, 0, 0};

    // This after `inner`.
    Affine Then(const Affine& inner) const;
    Point Apply(Point p) const { return {m[0] * p.x + m[2] * p.y + m[4], m[1] * p.x + m[3] * p.y + m[5]}; }
    // At least the most that it stretches a length.
    double Stretch() const;
    // As one matrix(), which is all that the rasteriser is given.
    std::string Written() const;
};

// A list of matrix, translate, scale, rotate, skewX and skewY, in that order of application from the right.
Affine ReadTransform(std::string_view text);

}  // namespace halvane::engine::drawing_screen
