// Tweens of anything trackable that has a colour (GetColor, SetColor) or an alpha (Alpha, SetAlpha). It is their owner.
#pragma once

#include "engine/tween/tween.h"

namespace halvane::engine {

template <class Target>
Tween TweenColor(Target& target, Color to, float duration) {
    const auto get = [&target] { return target.GetColor(); };
    const auto set = [&target](Color color) { target.SetColor(color); };
    return TweenProperty(target, get, set, to, duration);
}

// Leaves the other channels of a colour free to change meanwhile.
template <class Target>
Tween TweenAlpha(Target& target, float to, float duration) {
    if constexpr (requires { target.SetAlpha(target.Alpha()); }) {
        const auto get = [&target] { return target.Alpha(); };
        const auto set = [&target](float alpha) { target.SetAlpha(alpha); };
        return TweenProperty(target, get, set, to, duration);
    } else {
        const auto get = [&target] { return target.GetColor().a; };
        const auto set = [&target](float alpha) { target.SetColor(target.GetColor().WithAlpha(alpha)); };
        return TweenProperty(target, get, set, to, duration);
    }
}

}  // namespace halvane::engine
