// Eases: how an animation's progress is spread over its time.
#pragma once

#include <functional>
#include <optional>
#include <string_view>

namespace halvane::engine {

// Each family has its In, Out and InOut form, in that order. A flash goes to the end, back, and to the end again.
// clang-format off
enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
    InFlash, OutFlash, InOutFlash,
};
// clang-format on

inline constexpr Ease kDefaultEase = Ease::OutQuad;

// A custom ease: from the share of the time that has passed, 0 to 1, to the progress.
using EaseFunction = std::function<float(float)>;

// Exactly 0 at 0 and 1 at 1; the elastic and back eases overshoot in between.
float Evaluate(Ease ease, float time);

// Names are those of the enumerators: "OutBack".
std::optional<Ease> ParseEase(std::string_view name);

}  // namespace halvane::engine
