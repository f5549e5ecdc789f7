#include "engine/canvas/canvas_system.h"

#include <algorithm>

#include "engine/canvas/graphic_walk.h"
#include "engine/canvas/layout.h"
#include "engine/math/math.h"

namespace halvane::engine {
namespace {

// Anything fainter rounds to nothing, yet would cost a software renderer as much as an opaque quad.
constexpr float kLeastVisibleAlpha = 0.5f / 255;

template <class T>
T* Running(const Node* node) {
    T* behaviour = node ? node->Get<T>() : nullptr;
    return behaviour && behaviour->IsRunning() ? behaviour : nullptr;
}

void ArrangeTree(const Node& node, int axis) {
    auto* group = Running<LayoutGroup>(&node);
    if (!group) return;
    group->Arrange(axis);
    for (const RectTransform* item : group->Items()) ArrangeTree(item->GetNode(), axis);
}

void LayOut(RectTransform& root) {
    const Node& node = root.GetNode();
    const auto* fitter = root.IsPlacedByLayout() ? nullptr : Running<FitToContent>(&node);
    const auto* content = node.Get<ILayoutContent>();
    for (int axis = 0; axis < 2; ++axis) {
        if (fitter && content && fitter->Fits(axis)) root.Drive(axis, content->Measure(axis).Preferred);
        ArrangeTree(node, axis);
    }
}

}  // namespace

void CanvasSystem::Add(Canvas& canvas) {
    _canvases.insert(std::ranges::upper_bound(_canvases, canvas.SortOrder(), {}, &Canvas::SortOrder), &canvas);
}

void CanvasSystem::Remove(Canvas& canvas) {
    std::erase(_canvases, &canvas);
}

void CanvasSystem::InvalidateLayout(Node& node) {
    // A group's size follows from its children, so the change may reach up to the outermost group of the chain.
    Node* root = &node;
    while (Running<LayoutGroup>(root->Parent()) && TakesPartInLayout(*root)) root = root->Parent();
    if (!Running<LayoutGroup>(root) && !Running<FitToContent>(root)) return;
    RectTransform& rect = RectTransform::Of(*root);
    if (!std::exchange(rect._layoutQueued, true)) _layoutQueue.emplace_back(&rect);
}

void CanvasSystem::UpdateLayout() {
    // By index: resizing a plain rectangle queues the groups that are anchored inside it.
    for (std::size_t i = 0; i < _layoutQueue.size(); ++i) {
        RectTransform* root = _layoutQueue[i].Get();
        if (!root) continue;
        LayOut(*root);
        root->_layoutQueued = false;
        ++_layoutCount;
    }
    _layoutQueue.clear();
}

const DrawList& CanvasSystem::Draw() {
    UpdateLayout();
    _list.Clear();
    for (const Canvas* canvas : _canvases) {
        WalkGraphics(canvas->GetNode(), [&](const Graphic& graphic, const InheritedState& state) {
            const Color tint = graphic.GetColor().WithAlpha(graphic.Alpha() * state.Alpha);
            if (tint.a < kLeastVisibleAlpha || !Overlap(graphic.GetRect().ScreenRect(), state.Clip)) return;
            _list.SetClip(state.Clip);
            graphic.Draw({_list, graphic.GetNode().LocalToWorld(), tint, canvas->PixelsPerUnit()});
        });
    }
    return _list;
}

}  // namespace halvane::engine
