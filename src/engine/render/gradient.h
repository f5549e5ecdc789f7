// A run of colours and of opacities over a time from 0 to 1.
#pragma once

#include <vector>

#include "engine/math/types.h"

namespace halvane::engine {

class JsonReader;

struct Gradient {
    struct ColorKey {
        Color Value = kWhite;
        float Time = 0;
    };
    struct AlphaKey {
        float Value = 1;
        float Time = 0;
    };

    // Each in order of time. Without keys the gradient is opaque white.
    std::vector<ColorKey> ColorKeys;
    std::vector<AlphaKey> AlphaKeys;

    // Keeps the first and the last key's value beyond them.
    Color Evaluate(float time) const;
};

// A list of colours, which are spread evenly: ["#ff0000", "#0000ff80"].
void ReadJson(const JsonReader& json, Gradient& gradient);

}  // namespace halvane::engine
