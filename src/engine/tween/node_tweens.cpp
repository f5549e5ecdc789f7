/*
 * Positions and scales go through TweenProperty as a getter and a setter, while rotations, punches
 * and paths need their own interpolation and go through TweenProgress. The function given to
 * TweenProgress runs when the tween is first shown, not when it is made, so the start value is the
 * one the node has after any delay or earlier steps of a sequence. The closures hold the node by
 * reference and rely on its being the owner, since a timeline stops showing values once its owner
 * is gone.
 */
#include "engine/tween/node_tweens.h"

#include <cmath>

namespace halvane::engine {
namespace {

// A property of a node, as its getter and setter.
template <class T>
struct Property {
    T (Node::*Get)() const;
    void (Node::*Set)(T);
};

constexpr Property<Vector3> kPosition{&Node::Position, &Node::SetPosition};
constexpr Property<Vector3> kScale{&Node::LocalScale, &Node::SetLocalScale};
constexpr Property<Quaternion> kRotation{&Node::Rotation, &Node::SetRotation};
constexpr Property<Quaternion> kLocalRotation{&Node::LocalRotation, &Node::SetLocalRotation};

Tween Move(Node& node, Property<Vector3> property, Vector3 to, float duration) {
    return TweenProperty(node, std::bind_front(property.Get, &node), std::bind_front(property.Set, &node), to,
                         duration);
}

// `valueAt` gets the start value and the progress.
template <class T, class ValueAt>
Tween Animate(Node& node, Property<T> property, float duration, ValueAt valueAt) {
    // The outer function runs once and reads the start value; the inner one keeps it as `from` and
    // works out each value afresh from it, so no error builds up and progress 0 gives the start
    // again.
    return TweenProgress(node, duration, [=, &node]() -> ShowProgress {
        return [=, &node, from = (node.*property.Get)()](float t) { (node.*property.Set)(valueAt(from, t)); };
    });
}

Tween Rotate(Node& node, Property<Quaternion> property, Quaternion to, float duration) {
    // For nearly equal rotations slerp falls back on a plain mix, which is not quite of unit
    // length.
    return Animate(node, property, duration,
                   [to](Quaternion from, float t) { return glm::normalize(glm::slerp(from, to, t)); });
}

}  // namespace

Tween TweenPosition(Node& node, Vector3 to, float duration) {
    return Move(node, kPosition, to, duration);
}

Tween TweenPositionX(Node& node, float to, float duration) {
    const auto get = [&node] { return node.Position().x; };
    // Reads y and z at every step, so something else may move them meanwhile.
    const auto set = [&node](float x) { node.SetPosition({x, node.Position().y, node.Position().z}); };
    return TweenProperty(node, get, set, to, duration);
}

Tween TweenScale(Node& node, Vector3 to, float duration) {
    return Move(node, kScale, to, duration);
}

Tween TweenScale(Node& node, float to, float duration) {
    return TweenScale(node, Vector3(to), duration);
}

Tween TweenRotation(Node& node, Vector3 euler, float duration) {
    return Rotate(node, kRotation, FromEuler(euler), duration);
}

Tween TweenLocalRotation(Node& node, Vector3 euler, float duration) {
    return TweenLocalRotation(node, FromEuler(euler), duration);
}

Tween TweenLocalRotation(Node& node, Quaternion to, float duration) {
    return Rotate(node, kLocalRotation, to, duration);
}

Tween TweenTurn(Node& node, Vector3 euler, float duration) {
    // Scales the angles rather than blending rotations: 360 degrees makes a full turn, where a
    // slerp would see the same rotation at both ends and stay put.
    return Animate(node, kLocalRotation, duration,
                   [euler](Quaternion from, float t) { return from * FromEuler(euler * t); });
}

Tween PunchScale(Node& node, Vector3 punch, float duration, int vibrations, float elasticity) {
    // A swing is half a sine wave. A whole number of them brings the scale back to its start at
    // the end, and at least two let it go out and to the other side. 10 per second for 0.35
    // seconds gives 3.
    const float swings = std::max(2.0f, std::floor(static_cast<float>(vibrations) * duration));
    const auto scaleAt = [=](Vector3 from, float t) {
        const float wave = std::sin(t * swings * kPi);
        // With 3 swings the first peak is at t = 1/6 and has full strength; the second, at 1/2,
        // has 0.5 / (5/6) = 0.6.
        const float strength = std::min(1.0f, (1 - t) / (1 - 0.5f / swings));  // full until the first peak
        return from + punch * strength * (wave < 0 ? wave * Clamp01(elasticity) : wave);
    };
    // The default ease would squeeze the swings together at the start.
    return Animate(node, kScale, duration, scaleAt).SetEase(Ease::Linear);
}

Tween TweenPath(Node& node, std::vector<Vector3> points, float duration, PathType type, int resolution) {
    return TweenProgress(node, duration, [=, &node, points = std::move(points)]() mutable -> ShowProgress {
        const Vector3 start = node.Position();
        // Leaves out the start when the first point is practically there, which avoids a tiny
        // extra stretch. With no points given, the path is the start alone and the node stays
        // where it is.
        if (points.empty() || glm::distance(start, points.front()) > 1e-3f) points.insert(points.begin(), start);
        return [&node, path = Path(points, type, resolution)](float t) { node.SetPosition(path.PointAt(t)); };
    });
}

}  // namespace halvane::engine
