// Where the logical screen lies in a window of any shape.
#pragma once

#include <glm/common.hpp>

#include "engine/core/screen.h"

namespace halvane::engine {

// In the window's real pixels, from its bottom left corner.
struct Letterbox {
    glm::ivec2 Origin{};
    glm::ivec2 Size{};
    bool HasBars = false;

    // The largest screen that fits, centred.
    static Letterbox Fit(glm::ivec2 window) {
        const float scale = glm::min(float(window.x) / kScreenSize.x, float(window.y) / kScreenSize.y);
        const glm::ivec2 size = glm::max(glm::ivec2(glm::round(kScreenSize * scale)), 1);
        return {(window - size) / 2, size, size != window};
    }

    float Scale() const { return float(Size.y) / kScreenSize.y; }
    glm::ivec2 ToPixels(Vector2 logical) const {
        return Origin + glm::ivec2(glm::round(logical * Vector2(Size) / kScreenSize));
    }
    Vector2 ToLogical(Vector2 pixels) const { return (pixels - Vector2(Origin)) * kScreenSize / Vector2(Size); }
};

}  // namespace halvane::engine
