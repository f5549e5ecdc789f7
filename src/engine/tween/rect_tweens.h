// Tweens of a canvas rectangle, which is their owner.
#pragma once

#include "engine/canvas/rect_transform.h"
#include "engine/tween/tween.h"

namespace halvane::engine {

Tween TweenAnchors(RectTransform& rect, Vector2 min, Vector2 max, float duration);
Tween TweenAnchoredPosition(RectTransform& rect, Vector2 to, float duration);
Tween TweenAnchoredX(RectTransform& rect, float to, float duration);
Tween TweenAnchoredY(RectTransform& rect, float to, float duration);

}  // namespace halvane::engine
