// The one logical screen that the game sees, whatever the window.
#pragma once

#include "engine/math/types.h"

namespace halvane::engine {

// Logical pixels, from the bottom left corner with y up.
inline constexpr int kScreenWidth = 540;
inline constexpr int kScreenHeight = 960;
inline constexpr Vector2 kScreenSize{kScreenWidth, kScreenHeight};

}  // namespace halvane::engine
