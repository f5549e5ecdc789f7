// What nodes ask for, and what all groups share.
#include "engine/canvas/layout.h"

#include "engine/canvas/canvas_system.h"
#include "engine/math/math.h"

namespace halvane::engine {
namespace {

// A disabled element counts as none, both for measuring and for TakesPartInLayout.
const LayoutElement* EnabledElement(const Node& node) {
    const auto* element = node.Get<LayoutElement>();
    return element && element->IsBehaviourEnabled() ? element : nullptr;
}

}  // namespace

LayoutSize MeasureNode(const Node& node, int axis) {
    const auto* element = EnabledElement(node);
    const auto* rect = node.Get<RectTransform>();
    float fixed = element ? element->PreferredSize()[axis] : -1;
    // A size of 0 or more from the element wins. SizeDelta counts only above 0, so at 0 the
    // content is measured instead.
    if (fixed < 0 && rect && rect->SizeDelta()[axis] > 0) fixed = rect->SizeDelta()[axis];

    LayoutSize size;
    if (fixed >= 0) {
        size = {.Min = fixed, .Preferred = fixed, .Fixed = true};
    } else if (const auto* content = node.Get<ILayoutContent>()) {
        size = content->Measure(axis);
    }
    // Replaces whatever the content reported, and applies to fixed sizes too.
    if (element) size.Flexible = element->Flexible()[axis];
    return size;
}

bool TakesPartInLayout(const Node& node) {
    const auto* element = EnabledElement(node);
    return node.IsActive() && !(element && element->IgnoresLayout());
}

void LayoutElement::SetIgnoreLayout(bool ignore) {
    if (std::exchange(_ignoreLayout, ignore) == ignore) return;
    // Items leaves an ignored node out, so its group no longer arranges it and must not keep hold
    // of its size.
    if (ignore) GetRect().ReleaseDrive();
    InvalidateWithParent();
}

// The parent is told as well, because this node may just have left its group.
void LayoutElement::InvalidateWithParent() const {
    // For an ignored node the climb in CanvasSystem::InvalidateLayout stops at the node itself and
    // never reaches the group.
    InvalidateLayout();
    if (Node* parent = GetNode().Parent()) CanvasSystem::Instance().InvalidateLayout(*parent);
}

std::vector<RectTransform*> LayoutGroup::Items() const {
    std::vector<RectTransform*> items;
    items.reserve(GetNode().Children().size());
    // Keeps the children's order, and skips inactive ones.
    for (Node* child : GetNode().Children()) {
        if (TakesPartInLayout(*child)) items.push_back(&RectTransform::Of(*child));
    }
    return items;
}

Rect LayoutGroup::Inner() const {
    // The position counts from the rectangle's lower left corner.
    return {{_padding.Left, _padding.Bottom}, GetRect().Size() - _padding.Total()};
}

}  // namespace halvane::engine
