// Tweens of a node's transform. The node is their owner. Angles are degrees.
#pragma once

#include <vector>

#include "engine/scene/node.h"
#include "engine/tween/path.h"
#include "engine/tween/tween.h"

namespace halvane::engine {

Tween TweenPosition(Node& node, Vector3 to, float duration);
Tween TweenPositionX(Node& node, float to, float duration);

Tween TweenScale(Node& node, Vector3 to, float duration);
Tween TweenScale(Node& node, float to, float duration);

// These take the shortest way.
Tween TweenRotation(Node& node, Vector3 euler, float duration);
Tween TweenLocalRotation(Node& node, Vector3 euler, float duration);
Tween TweenLocalRotation(Node& node, Quaternion to, float duration);
// Turns by these angles about its own axes, however large they are.
Tween TweenTurn(Node& node, Vector3 euler, float duration);

// Swings the scale out by `punch` and lets it ring out. `vibrations` is swings per second; `elasticity`, from 0 to 1,
// is how far it swings to the other side.
Tween PunchScale(Node& node, Vector3 punch, float duration, int vibrations = 10, float elasticity = 1);

// From where the node is through each point in turn.
Tween TweenPath(Node& node, std::vector<Vector3> points, float duration, PathType type, int resolution = 10);

}  // namespace halvane::engine
