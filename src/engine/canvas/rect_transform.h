// The rectangle of a canvas node, anchored in its parent's. Lengths are canvas units, with y up.
#pragma once

#include <optional>

#include "engine/scene/node.h"

namespace halvane::engine {

inline constexpr Vector2 kCanvasSize{1080, 1920};

// Distances inwards from the four edges of a rectangle.
struct Insets {
    float Left = 0, Right = 0, Top = 0, Bottom = 0;

    static constexpr Insets All(float inset) { return {inset, inset, inset, inset}; }
    static constexpr Insets Symmetric(float x, float y) { return {x, x, y, y}; }
    Vector2 Total() const { return {Left + Right, Top + Bottom}; }
    friend bool operator==(const Insets&, const Insets&) = default;
};

// Points of a rectangle, for anchors, pivots and alignment.
namespace align {
inline constexpr Vector2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
inline constexpr Vector2 kLeft{0, 0.5f}, kCenter{0.5f, 0.5f}, kRight{1, 0.5f};
inline constexpr Vector2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};
}  // namespace align

// A new one fills its parent, and a node without one counts as filling its parent too. Every setter takes effect at
// once. The node sits at the pivot, so its world position is in logical screen pixels; setting that position moves the
// rectangle, and the node's rotation and scale apply about the pivot.
//
// Inside a layout group the anchors are not used: the anchored position is an offset from the place that the group
// gives, and a positive size delta is a fixed size.
class RectTransform final : public Behaviour {
public:
    // The node's rectangle, which is added when it has none.
    static RectTransform& Of(Node& node);

    // Fractions of the parent's rectangle.
    Vector2 AnchorMin() const { return _anchorMin; }
    Vector2 AnchorMax() const { return _anchorMax; }
    void SetAnchors(Vector2 min, Vector2 max);

    // A fraction of its own rectangle.
    Vector2 Pivot() const { return _pivot; }
    void SetPivot(Vector2 pivot);

    // From the point between the anchors that corresponds to the pivot, to the pivot.
    Vector2 AnchoredPosition() const { return _anchoredPosition; }
    void SetAnchoredPosition(Vector2 position);

    // How much larger it is than the rectangle between its anchors.
    Vector2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vector2 size);

    // From the lower left anchor to that corner, and from the upper right anchor to that corner.
    Vector2 OffsetMin() const { return _anchoredPosition - _sizeDelta * _pivot; }
    Vector2 OffsetMax() const { return _anchoredPosition + _sizeDelta * (1.0f - _pivot); }
    void SetOffsetMin(Vector2 offset) { SetOffsets(offset, OffsetMax()); }
    void SetOffsetMax(Vector2 offset) { SetOffsets(OffsetMin(), offset); }
    void SetOffsets(Vector2 min, Vector2 max);

    // Fills the parent but for the insets.
    void Stretch(Insets insets = {});
    // Takes a fixed size, with both anchors and the pivot at `anchor`.
    void Place(Vector2 anchor, Vector2 size, Vector2 position = {});

    // What a layout group decides is here after the frame's layout, or after CanvasSystem::UpdateLayout.
    Vector2 Size() const { return _size; }
    Rect LocalRect() const { return {-_pivot * _size, _size}; }
    // The box around it, in logical screen pixels.
    Rect ScreenRect() const;
    bool ContainsScreenPoint(Vector2 point) const;

    // For canvases and layouts. `start` is measured from the parent's lower left corner; without it the anchors hold.
    void Drive(int axis, float size, std::optional<float> start = std::nullopt);
    void ReleaseDrive();
    bool IsPlacedByLayout() const { return _placedIn != nullptr; }

private:
    friend class CanvasSystem;

    void OnCreate() override;
    void OnLocalTransformChanged() override;
    void OnParentChanged() override;

    Rect ParentRect() const;
    Vector2 RestingPosition(const Rect& parent) const;
    void Refresh();
    static void RefreshChildren(const Node& node);

    Vector2 _anchorMin{0};
    Vector2 _anchorMax{1};
    Vector2 _pivot{0.5f};
    Vector2 _anchoredPosition{0};
    Vector2 _sizeDelta{0};
    std::optional<float> _drivenSize[2];
    std::optional<float> _drivenStart[2];
    const Node* _placedIn = nullptr;  // the parent that the driven start belongs to
    Vector2 _size{0};
    Vector2 _nodePosition{0};  // as last written, to tell a move by someone else from our own
    bool _layoutQueued = false;
};

}  // namespace halvane::engine
