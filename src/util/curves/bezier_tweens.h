// Tweens that move a node along a Bezier curve, and an ease made of such curves.
#pragma once

#include "engine/scene/node.h"
#include "engine/tween/tween.h"

namespace halvane {

engine::Tween DOBezierMove(engine::Node& node, Vector3 p0, Vector3 p1, Vector3 p2, float duration);
engine::Tween DOBezierMove(engine::Node& node, Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float duration);
engine::Tween DOLocalBezierMove(engine::Node& node, Vector3 p0, Vector3 p1, Vector3 p2, float duration);
engine::Tween DOLocalBezierMove(engine::Node& node, Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float duration);

namespace EaseFactory {

// Speeds up over the first share of the time, keeps its speed, and slows down over the last share. Throws
// std::invalid_argument when the shares add up to more than 1.
engine::EaseFunction EaseAttackDecay(float attackRatio, float decayRatio);

}  // namespace EaseFactory

}  // namespace halvane
