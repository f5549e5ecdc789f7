/*
 * Does the work behind the chained calls of a part, by changing the node's rect, layout element
 * and look directly. The order of calls matters: positioning reads the size set so far, and a size
 * set later cancels an earlier share of spare room. Positioning and filling also take the part out
 * of a parent's layout, and tints and font sizes exempt it from the theme.
 */
#include "ui/builder/part.h"

#include "engine/canvas/text.h"
#include "ui/widgets/ui_element.h"

namespace halvane {
namespace {

Vector2 With(Vector2 vector, int axis, float value) {
    vector[axis] = value;
    return vector;
}

void Anchor(engine::RectTransform& rect, int axis, float anchor) {
    rect.SetAnchors(With(rect.AnchorMin(), axis, anchor), With(rect.AnchorMax(), axis, anchor));
}

}  // namespace

void AnyPart::SetExtent(int axis, float extent) const {
    engine::RectTransform& rect = GetRect();
    // A fixed size needs the two anchors together, so on a stretched axis they are first closed
    // onto the pivot.
    if (rect.AnchorMin()[axis] != rect.AnchorMax()[axis]) Anchor(rect, axis, rect.Pivot()[axis]);
    rect.SetSizeDelta(With(rect.SizeDelta(), axis, extent));
    if (auto* const element = _node->Get<engine::LayoutElement>()) {
        element->SetFlexible(With(element->Flexible(), axis, 0));
    }
}

// An axis with a size pivots about its centre, and the position makes up for that. A part of 96 at
// the top right (1, 1) with offset -48 gets -48 + (0.5 - 1) * 96 = -96 on both axes. An axis
// without a size pivots on the anchor itself, so nothing is added.
void AnyPart::Pin(Vector2 anchor, Vector2 offset) const {
    LeaveLayout();
    engine::RectTransform& rect = GetRect();
    const Vector2 size = rect.SizeDelta();
    const Vector2 pivot(size.x > 0 ? 0.5f : anchor.x, size.y > 0 ? 0.5f : anchor.y);
    // Text and groups can tell their own height, so they are anchored and fitted to it; other
    // parts without a height stay stretched.
    const bool fitsHeight = size.y <= 0 && _node->Get<engine::ILayoutContent>();
    rect.SetPivot(pivot);
    if (size.x > 0) Anchor(rect, 0, anchor.x);
    if (size.y > 0 || fitsHeight) Anchor(rect, 1, anchor.y);
    rect.SetAnchoredPosition(offset + (pivot - anchor) * size);
    if (fitsHeight && !_node->Get<engine::FitToContent>()) _node->Add<engine::FitToContent>();
}

void AnyPart::Stretch(Insets insets) const {
    LeaveLayout();
    GetRect().Stretch(insets);
}

void AnyPart::SetTint(Color color) const {
    KeepOwnLook();
    if (auto* const graphic = _node->Get<engine::Graphic>()) graphic->SetColor(color);
}

void AnyPart::SetFontSize(float size) const {
    KeepOwnLook();
    if (auto* const text = _node->Get<engine::Text>()) text->SetFontSize(size);
}

void AnyPart::SetAlignment(Vector2 alignment) const {
    if (auto* const text = _node->Get<engine::Text>()) text->SetAlignment(alignment);
    if (auto* const group = _node->Get<engine::LayoutGroup>()) group->SetAlignment(alignment);
}

void AnyPart::LeaveLayout() const {
    // Only a parent that already has its layout group counts; otherwise no layout element is
    // created.
    if (_node->Parent() && _node->Parent()->Get<engine::LayoutGroup>()) Layout().SetIgnoreLayout(true);
}

void AnyPart::KeepOwnLook() const {
    // Works only on an element that is already there. One added after the tint stays themeable.
    if (auto* const element = _node->Get<UiElement>()) element->IsThemeable = false;
}

}  // namespace halvane
