/*
 * Each tween here is a getter and a setter on the rectangle, handed to TweenProperty with the
 * rectangle as owner; the closures hold it by reference.
 */
#include "engine/tween/rect_tweens.h"

namespace halvane::engine {
namespace {

// `axis` indexes the vector: 0 is x and 1 is y.
Tween TweenAnchoredAxis(RectTransform& rect, int axis, float to, float duration) {
    const auto get = [&rect, axis] { return rect.AnchoredPosition()[axis]; };
    const auto set = [&rect, axis](float value) {
        // Reads the position anew at each step and changes one axis, so tweens of x and y can run
        // at the same time without undoing each other.
        Vector2 position = rect.AnchoredPosition();
        position[axis] = value;
        rect.SetAnchoredPosition(position);
    };
    return TweenProperty(rect, get, set, to, duration);
}

}  // namespace

Tween TweenAnchors(RectTransform& rect, Vector2 min, Vector2 max, float duration) {
    // Packs both corners into one vector, min in x and y, max in z and w, so that a single tween
    // moves them in step and SetAnchors gets the pair at once.
    const auto get = [&rect] { return Vector4(rect.AnchorMin(), rect.AnchorMax()); };
    const auto set = [&rect](Vector4 anchors) { rect.SetAnchors({anchors.x, anchors.y}, {anchors.z, anchors.w}); };
    return TweenProperty(rect, get, set, Vector4(min, max), duration);
}

Tween TweenAnchoredPosition(RectTransform& rect, Vector2 to, float duration) {
    return TweenProperty(rect, std::bind_front(&RectTransform::AnchoredPosition, &rect),
                         std::bind_front(&RectTransform::SetAnchoredPosition, &rect), to, duration);
}

Tween TweenAnchoredX(RectTransform& rect, float to, float duration) {
    return TweenAnchoredAxis(rect, 0, to, duration);
}

Tween TweenAnchoredY(RectTransform& rect, float to, float duration) {
    return TweenAnchoredAxis(rect, 1, to, duration);
}

}  // namespace halvane::engine
