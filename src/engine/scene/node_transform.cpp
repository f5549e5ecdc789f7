// A node's transform. World matrices are worked out when they are asked for.
#include "engine/math/math.h"
#include "engine/scene/node.h"

namespace halvane::engine {

void Node::SetLocalPosition(Vector3 position) {
    if (std::exchange(_localPosition, position) != position) LocalTransformChanged();
}

void Node::SetLocalRotation(Quaternion rotation) {
    if (std::exchange(_localRotation, rotation) != rotation) LocalTransformChanged();
}

void Node::SetLocalScale(Vector3 scale) {
    if (std::exchange(_localScale, scale) != scale) LocalTransformChanged();
}

Quaternion Node::Rotation() const {
    return _parent ? _parent->Rotation() * _localRotation : _localRotation;
}

void Node::SetPosition(Vector3 position) {
    SetLocalPosition(_parent ? _parent->InverseTransformPoint(position) : position);
}

void Node::SetRotation(Quaternion rotation) {
    SetLocalRotation(_parent ? glm::normalize(glm::inverse(_parent->Rotation()) * rotation) : rotation);
}

const Matrix4& Node::LocalToWorld() const {
    if (_worldTransformStale) {
        _localToWorld = ComposeTransform(_localPosition, _localRotation, _localScale);
        if (_parent) _localToWorld = _parent->LocalToWorld() * _localToWorld;
        _worldTransformStale = false;
    }
    return _localToWorld;
}

Vector3 Node::TransformPoint(Vector3 local) const {
    return LocalToWorld() * Vector4(local, 1);
}

Vector3 Node::InverseTransformPoint(Vector3 world) const {
    Vector3 point = _parent ? _parent->InverseTransformPoint(world) : world;
    point = glm::inverse(_localRotation) * (point - _localPosition);
    // An axis scaled to nothing, as at the start of a pop-in, has no inverse.
    for (int axis = 0; axis < 3; ++axis) point[axis] = _localScale[axis] != 0 ? point[axis] / _localScale[axis] : 0;
    return point;
}

void Node::LocalTransformChanged() {
    InvalidateWorldTransform();
    Notify(&Behaviour::OnLocalTransformChanged);
}

void Node::InvalidateWorldTransform() {
    // The descendants of a stale node are stale already.
    if (std::exchange(_worldTransformStale, true)) return;
    for (Node* child : _children) child->InvalidateWorldTransform();
}

}  // namespace halvane::engine
