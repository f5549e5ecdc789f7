// A window onto a larger rectangle, moved by dragging or with the wheel.
#pragma once

#include "engine/canvas/canvas_behaviour.h"
#include "engine/canvas/pointer_handlers.h"

namespace halvane::engine {

// Its node is the window: it clips, and catches drags where the content leaves gaps. It scrolls vertically at first.
class ScrollView final : public CanvasBehaviour, public IDragHandler {
public:
    // A child of the window. It is anchored to the top edge and as wide as the window (or to the top left corner, if
    // horizontal scrolling was switched on before), so give it a height or a FitToContent.
    void SetContent(RectTransform& content);
    RectTransform* Content() const { return _content.Get(); }

    void SetHorizontal(bool scrolls) { _scrolls[0] = scrolls; }
    void SetVertical(bool scrolls) { _scrolls[1] = scrolls; }

    // The handle of a scrollbar, whose parent is its track. It is hidden while the content fits.
    void SetHorizontalScrollbar(RectTransform& handle) { _handles[0] = &handle; }
    void SetVerticalScrollbar(RectTransform& handle) { _handles[1] = &handle; }

    // How far the window is from the content's left and top edge, and how far it can go.
    Vector2 Offset() const;
    Vector2 MaxOffset() const;
    void ScrollTo(Vector2 offset);
    // Scrolls just far enough to show a part of the content.
    void Reveal(const RectTransform& part);

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

private:
    void OnCreate() override;
    void OnDisable() override;
    void Update() override;

    void SetOffset(Vector2 offset);
    void FollowPointer();
    void Coast(float elapsed);
    void UpdateScrollbar(int axis);

    Ref<RectTransform> _content;
    Ref<RectTransform> _handles[2];
    bool _scrolls[2] = {false, true};
    bool _dragging = false;
    Vector2 _dragOffset{};  // where the drag would have the window if the ends did not resist
    Vector2 _lastOffset{};
    Vector2 _velocity{};
};

}  // namespace halvane::engine
