/*
 * Turns anchors, pivot, offsets and sizes driven by layouts into a size and a local node position.
 * The setters store their values and end in Refresh, which recomputes both and, when the size
 * changed, queues a layout and goes on to the children. _nodePosition holds what Refresh last
 * wrote, so that a move made directly on the node can be recognised and turned back into an
 * anchored position.
 */
#include "engine/canvas/rect_transform.h"

#include "engine/canvas/canvas_system.h"
#include "engine/math/math.h"

namespace halvane::engine {
namespace {

// Sliding both anchors along changes the size by rounding errors, which are not worth a layout.
constexpr float kSizeTolerance = 0.005f;

}  // namespace

RectTransform& RectTransform::Of(Node& node) {
    if (auto* existing = node.Get<RectTransform>()) return *existing;
    auto& added = node.Add<RectTransform>();
    added.Refresh();
    return added;
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    _anchorMin = min;
    _anchorMax = max;
    Refresh();
}

void RectTransform::SetPivot(Vector2 pivot) {
    _pivot = pivot;
    Refresh();
    // A new pivot shifts LocalRect even when the size stays: at width 200, going from 0.5 to 0
    // moves its left edge from -100 to 0. Refresh passes on only changes of size, so the children
    // are refreshed here.
    RefreshChildren(GetNode());
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
    _anchoredPosition = position;
    Refresh();
}

void RectTransform::SetSizeDelta(Vector2 size) {
    // Refresh would not notice this change while a driven size hides the delta, yet a group reads
    // the delta as the size asked for.
    if (std::exchange(_sizeDelta, size) != size) CanvasSystem::Instance().InvalidateLayout(GetNode());
    Refresh();
}

void RectTransform::SetOffsets(Vector2 min, Vector2 max) {
    // With offsets 10 and -30 and a centred pivot, the delta is -40 and the position -10. The
    // position goes first because SetSizeDelta applies both.
    _anchoredPosition = min + (max - min) * _pivot;
    SetSizeDelta(max - min);
}

void RectTransform::Stretch(Insets insets) {
    _anchorMin = Vector2(0);
    _anchorMax = Vector2(1);
    SetOffsets({insets.Left, insets.Bottom}, {-insets.Right, -insets.Top});
}

void RectTransform::Place(Vector2 anchor, Vector2 size, Vector2 position) {
    _anchorMin = _anchorMax = anchor;
    _anchoredPosition = position;
    SetSizeDelta(size);
    SetPivot(anchor);
}

Rect RectTransform::ScreenRect() const {
    const Matrix4& transform = GetNode().LocalToWorld();
    const Vector2 center = transform * Vector4(LocalRect().Center(), 0, 1);
    // The box of a rotated rectangle adds up what both sides span on an axis: a square of 100
    // turned by 45 degrees gives about 141.
    const Vector2 size = glm::abs(Vector2(transform[0])) * _size.x + glm::abs(Vector2(transform[1])) * _size.y;
    return {center - size * 0.5f, size};
}

bool RectTransform::ContainsScreenPoint(Vector2 point) const {
    // The box comes first also because a node that is scaled to nothing has no inverse.
    return ScreenRect().Contains(point) && LocalRect().Contains(GetNode().InverseTransformPoint({point, 0}));
}

void RectTransform::Drive(int axis, float size, std::optional<float> start) {
    // Repeating a layout that changes nothing ends here and so does not queue another one.
    if (_drivenSize[axis] == size && _drivenStart[axis] == start) return;
    _drivenSize[axis] = size;
    _drivenStart[axis] = start;
    if (start) _placedIn = GetNode().Parent();
    Refresh();
}

void RectTransform::ReleaseDrive() {
    for (int axis = 0; axis < 2; ++axis) _drivenSize[axis] = _drivenStart[axis] = std::nullopt;
    _placedIn = nullptr;
    Refresh();
    CanvasSystem::Instance().InvalidateLayout(GetNode());
}

void RectTransform::OnCreate() {
    // A template hears of no move while it is being built.
    OnLocalTransformChanged();
    Refresh();
}

void RectTransform::OnLocalTransformChanged() {
    const Vector2 position = GetNode().LocalPosition();
    if (std::exchange(_nodePosition, position) != position)
        _anchoredPosition = position - RestingPosition(ParentRect());
}

void RectTransform::OnParentChanged() {
    // A place given by the old parent means nothing in a new one. If just a size was driven,
    // _placedIn is null and the size is kept.
    if (_placedIn && _placedIn != GetNode().Parent()) ReleaseDrive();
    Refresh();
}

Rect RectTransform::ParentRect() const {
    const Node* parent = GetNode().Parent();
    const auto* rect = parent ? parent->GetInParents<RectTransform>() : nullptr;
    // A view that is not on its canvas yet already has the size that it will have there.
    return rect ? rect->LocalRect() : Rect{kCanvasSize * -0.5f, kCanvasSize};
}

// Where the pivot is when the anchored position is zero.
Vector2 RectTransform::RestingPosition(const Rect& parent) const {
    // Anchors at 0.2 and 0.8 with a centred pivot rest at 0.5, which is 500 in a parent 1000 wide.
    // A driven start replaces this on its axis and uses _size, so Refresh must update the size
    // first.
    Vector2 position = parent.Size * (_anchorMin + (_anchorMax - _anchorMin) * _pivot);
    for (int axis = 0; axis < 2; ++axis) {
        if (_drivenStart[axis]) position[axis] = *_drivenStart[axis] + _size[axis] * _pivot[axis];
    }
    return parent.Position + position;
}

void RectTransform::Refresh() {
    const Rect parent = ParentRect();
    Vector2 size = parent.Size * (_anchorMax - _anchorMin) + _sizeDelta;
    for (int axis = 0; axis < 2; ++axis) size[axis] = std::max(0.0f, _drivenSize[axis].value_or(size[axis]));
    const bool resized = glm::distance(size, _size) > kSizeTolerance;
    if (resized) _size = size;

    Node& node = GetNode();
    // Stored before the node is moved, so that OnLocalTransformChanged finds no difference and
    // does not take this for an outside move.
    _nodePosition = RestingPosition(parent) + _anchoredPosition;
    node.SetLocalPosition({_nodePosition, node.LocalPosition().z});
    if (!resized) return;
    CanvasSystem::Instance().InvalidateLayout(node);
    RefreshChildren(node);
}

// Looks through nodes without a rectangle to the nearest ones below that have one. Those carry on
// by themselves if their size changes.
void RectTransform::RefreshChildren(const Node& node) {
    for (const Node* child : node.Children()) {
        if (auto* rect = child->Get<RectTransform>()) {
            rect->Refresh();
        } else {
            RefreshChildren(*child);
        }
    }
}

}  // namespace halvane::engine
