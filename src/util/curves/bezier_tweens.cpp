/*
 * Moves nodes along a curve by tweening t from 0 to 1, and builds an ease from a cubic run-up, a
 * steady stretch and the same run-up played backwards.
 */
#include "util/curves/bezier_tweens.h"

#include "util/curves/bezier.h"

namespace halvane {
namespace {

using engine::Node;
using engine::Tween;

// The number of points picks the quadratic or the cubic curve, and the setter picks world or local
// space.
template <class... Points>
Tween MoveAlong(Node& node, void (Node::*setPosition)(Vector3), float duration, Points... points) {
    // The points are copied into the callback but the node is held by reference, so it must live
    // as long as the callback can run.
    return engine::TweenValue(node, 0.0f, 1, duration,
                              [=, &node](float t) { (node.*setPosition)(Bezier::GetPoint(points..., t)); });
}

}  // namespace

Tween DOBezierMove(Node& node, Vector3 p0, Vector3 p1, Vector3 p2, float duration) {
    return MoveAlong(node, &Node::SetPosition, duration, p0, p1, p2);
}

Tween DOBezierMove(Node& node, Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float duration) {
    return MoveAlong(node, &Node::SetPosition, duration, p0, p1, p2, p3);
}

Tween DOLocalBezierMove(Node& node, Vector3 p0, Vector3 p1, Vector3 p2, float duration) {
    return MoveAlong(node, &Node::SetLocalPosition, duration, p0, p1, p2);
}

Tween DOLocalBezierMove(Node& node, Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float duration) {
    return MoveAlong(node, &Node::SetLocalPosition, duration, p0, p1, p2, p3);
}

engine::EaseFunction EaseFactory::EaseAttackDecay(float attackRatio, float decayRatio) {
    if (attackRatio + decayRatio > 1) {
        throw std::invalid_argument("Sum of attack and decay ratio must not be bigger than 1.");
    }
    // A run-up covers a third of what full speed would, and this speed makes the parts add up to
    // 1. Ratios of 0.25 each give 1.5: 0.125 + 0.75 + 0.125.
    const float speed = 1 / (1 - 2 * (attackRatio + decayRatio) / 3);
    // The way covered `time` into a run-up of that length, from standstill to full speed.
    const auto runUp = [speed](float length, float time) {
        // Three zero points leave end * t³, whose slope at the end is exactly `speed`, so the
        // joins are smooth.
        return length > 0 ? Bezier::GetPoint(0.0f, 0.0f, 0.0f, length * speed / 3, time / length) : 0;
    };
    return [=](float time) {
        if (time <= attackRatio) return runUp(attackRatio, time);
        if (time >= 1 - decayRatio) return 1 - runUp(decayRatio, 1 - time);
        return runUp(attackRatio, attackRatio) + (time - attackRatio) * speed;
    };
}

}  // namespace halvane
