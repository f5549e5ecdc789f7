// The shapes of an SVG drawing, as plain records. Positions are scaled and have y up; sizes and radii are as written.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/math/types.h"

namespace halvane {

class SvgError : public std::runtime_error {
public:
    explicit SvgError(const std::string& reason) : std::runtime_error("The SVG cannot be read: " + reason) {}
};

struct SvgShape {
    std::string Id;
    bool HasFill = false;
    Color FillColor = kClear;
    std::string HTMLFillColor;  // "RRGGBBAA"
    bool HasStroke = false;
    float StrokeWidth = 0;
    Color StrokeColor = kClear;
};

struct SvgPath : SvgShape {
    std::vector<Vector2> Points;
    bool IsClosed = false;
};

struct SvgRect : SvgShape {
    Vector2 Position{};
    Vector2 Size{};
    float Rotation = 0;  // degrees
};

struct SvgCircle : SvgShape {
    Vector2 Position{};
    float Radius = 0;
};

struct SvgEllipse : SvgShape {
    Vector2 Position{};
    float RadiusX = 0;
    float RadiusY = 0;
};

struct SvgData {
    std::vector<SvgPath> Paths;
    std::vector<SvgCircle> Circles;
    std::vector<SvgEllipse> Ellipses;
    std::vector<SvgRect> Rects;
    float Width = 0;
    float Height = 0;
};

}  // namespace halvane
