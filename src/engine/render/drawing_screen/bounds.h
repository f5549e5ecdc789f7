// Beyond these the rasteriser's arithmetic overflows or its work grows past a moment.
#pragma once

namespace halvane::engine::drawing_screen {

constexpr double kLargestNumber = 100'000;
constexpr double kFarthestPixel = 100'000;  // from the picture's corner: its fixed point holds about 400,000
constexpr double kLargestFactor = 1e8;      // of a transform, drawn, so that inverting it stays finite
constexpr int kLongestSide = 4096;          // of the picture, in pixels
constexpr int kMostSegments = 10'000;       // of all outlines; the elements, stops among them, count the same
// The rasteriser's time grows faster than the stops of a gradient: 256 take a millisecond, 100,000 seconds.
constexpr int kMostStops = 256;
constexpr int kDeepest = 32;
constexpr double kMostMiter = 10;

}  // namespace halvane::engine::drawing_screen
