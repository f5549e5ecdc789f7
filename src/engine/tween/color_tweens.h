// Tweens of the colour or alpha of anything trackable, which is their owner.
#pragma once

#include "engine/tween/tween.h"

namespace halvane::engine {

// A target's colour is its field Tint, or else its GetColor and SetColor.
template <class Target>
Color ColorOf(const Target& target) {
    if constexpr (requires { Color(target.Tint); })
        return target.Tint;
    else
        return target.GetColor();
}

template <class Target>
void SetColorOf(Target& target, Color color) {
    if constexpr (requires { target.Tint = color; })
        target.Tint = color;
    else
        target.SetColor(color);
}

template <class Target>
Tween TweenColor(Target& target, Color to, float duration) {
    const auto get = [&target] { return ColorOf(target); };
    const auto set = [&target](Color color) { SetColorOf(target, color); };
    return TweenProperty(target, get, set, to, duration);
}

// Through Alpha and SetAlpha where the target has them. The other channels of a colour stay free to change meanwhile.
template <class Target>
Tween TweenAlpha(Target& target, float to, float duration) {
    if constexpr (requires { target.SetAlpha(target.Alpha()); }) {
        const auto get = [&target] { return target.Alpha(); };
        const auto set = [&target](float alpha) { target.SetAlpha(alpha); };
        return TweenProperty(target, get, set, to, duration);
    } else {
        const auto get = [&target] { return ColorOf(target).a; };
        const auto set = [&target](float alpha) { SetColorOf(target, ColorOf(target).WithAlpha(alpha)); };
        return TweenProperty(target, get, set, to, duration);
    }
}

}  // namespace halvane::engine
