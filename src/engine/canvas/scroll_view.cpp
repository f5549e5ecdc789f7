/*
 * Scrolls by moving the content's anchored position, which is the sole record of the offset. A
 * drag sets it through the pointer handlers while Update measures its velocity; after release,
 * Update lets the content coast and springs it back from beyond an end. The wheel and a press go
 * through ScrollTo, which drops the velocity and clamps the offset. Update finishes by matching
 * the scrollbar handles to the offset.
 */
#include "engine/canvas/scroll_view.h"

#include "engine/canvas/canvas_group.h"
#include "engine/canvas/event_system.h"
#include "engine/canvas/image.h"
#include "engine/core/clock.h"
#include "engine/math/math.h"
#include "engine/platform/input.h"

namespace halvane::engine {
namespace {

constexpr float kWheelStep = 160;  // canvas units for a notch
constexpr float kOverdrag = 0.3f;  // how much of a drag beyond an end the content follows
constexpr float kFriction = 3;     // these three are rates per second
constexpr float kSpringRate = 14;
constexpr float kVelocitySmoothing = 20;
constexpr float kRestingSpeed = 8;       // canvas units a second
constexpr float kShortestHandle = 0.1f;  // of the track

// An offset grows as the content moves left and up.
constexpr Vector2 kOffsetSign{-1, 1};

}  // namespace

void ScrollView::SetContent(RectTransform& content) {
    _content = &content;
    // With anchors and pivot at the top, the anchored position is the offset apart from its signs,
    // which Offset and SetOffset rely on. The horizontal flag is read here, so switching it later
    // does not change the anchors.
    content.SetAnchors(align::kTopLeft, _scrolls[0] ? align::kTopLeft : align::kTopRight);
    content.SetPivot(align::kTopLeft);
    SetOffset({});
}

Vector2 ScrollView::Offset() const {
    return _content ? _content->AnchoredPosition() * kOffsetSign : Vector2(0);
}

Vector2 ScrollView::MaxOffset() const {
    return _content ? glm::max(_content->Size() - GetRect().Size(), 0.0f) : Vector2(0);
}

void ScrollView::ScrollTo(Vector2 offset) {
    _velocity = {};
    SetOffset(glm::clamp(offset, Vector2(0), MaxOffset()));
}

void ScrollView::Reveal(const RectTransform& part) {
    const Rect window = GetRect().LocalRect(), box = part.ScreenRect();
    const Vector2 min = GetNode().InverseTransformPoint({box.Min(), 0});
    const Vector2 max = GetNode().InverseTransformPoint({box.Max(), 0});
    // A part reaching 200 below the window gives a move of +200, which raises the content and adds
    // 200 to the offset. A part that already fits inside moves nothing.
    const Vector2 move = glm::max(window.Min() - min, 0.0f) - glm::max(max - window.Max(), 0.0f);
    ScrollTo(Offset() + move * kOffsetSign);
}

void ScrollView::OnBeginDrag(const PointerEvent&) {
    _dragging = true;
    _velocity = {};
    _lastOffset = Offset();
    const Vector2 within = glm::clamp(_lastOffset, Vector2(0), MaxOffset());
    // Undoes the resistance, so that catching the content while it springs back causes no jump: an
    // offset of -30 becomes -100, which OnDrag turns into -30 again.
    _dragOffset = within + (_lastOffset - within) / kOverdrag;
}

void ScrollView::OnDrag(const PointerEvent& event) {
    const Vector2 limit = MaxOffset();
    for (int axis = 0; axis < 2; ++axis) {
        if (_scrolls[axis] && limit[axis] > 0) _dragOffset[axis] += event.CanvasDelta()[axis] * kOffsetSign[axis];
    }
    SetOffset(Lerp(glm::clamp(_dragOffset, Vector2(0), limit), _dragOffset, kOverdrag));
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
    _dragging = false;
    // A pointer that came to rest before release must not fling the content; otherwise the
    // velocity measured in Update carries on.
    if (event.Delta == Vector2(0)) _velocity = {};
}

void ScrollView::OnCreate() {
    CanvasBehaviour::OnCreate();
    if (!GetNode().Get<RectClip>()) GetNode().Add<RectClip>();
    if (!GetNode().Get<Graphic>()) GetNode().Add<Image>().SetColor(kClear);
}

void ScrollView::OnDisable() {
    _dragging = false;
    _velocity = {};
}

void ScrollView::Update() {
    const float elapsed = Clock::Instance().UnscaledDeltaTime();
    if (!_dragging) {
        FollowPointer();
        Coast(elapsed);
    } else if (elapsed > 0) {
        // Smooths out uneven frames: at 60 frames a second, the velocity moves a third of the way
        // towards the latest measurement. The test for elapsed time avoids a division by zero.
        _velocity = Lerp(_velocity, (Offset() - _lastOffset) / elapsed, kVelocitySmoothing * elapsed);
        _lastOffset = Offset();
    }
    for (int axis = 0; axis < 2; ++axis) UpdateScrollbar(axis);
}

void ScrollView::SetOffset(Vector2 offset) {
    if (_content) _content->SetAnchoredPosition(offset * kOffsetSign);
}

void ScrollView::FollowPointer() {
    const Input& input = Input::Instance();
    if (input.Wheel() == 0 && !input.Pointer().Pressed) return;
    const Node* hit = EventSystem::Instance().Raycast(input.Pointer().Position);
    // Of nested scroll views, only the innermost under the pointer responds.
    if (!hit || hit->GetInParents<ScrollView>() != this) return;
    // A press turns no wheel, and so just stops the coasting.
    const Vector2 direction = _scrolls[1] ? Vector2(0, 1) : Vector2(_scrolls[0], 0);
    ScrollTo(Offset() - direction * input.Wheel() * kWheelStep);
}

// Reads the limit afresh, so content that shrank below the current offset springs back as well.
// The exponentials make the decay depend on time and not on the number of frames: a tenth of a
// second leaves about a quarter of the excess.
void ScrollView::Coast(float elapsed) {
    const Vector2 before = Offset(), limit = MaxOffset();
    Vector2 offset = before + _velocity * elapsed;
    const float spring = std::exp(-kSpringRate * elapsed);
    for (int axis = 0; axis < 2; ++axis) {
        const float within = std::clamp(offset[axis], 0.0f, limit[axis]);
        const float beyond = offset[axis] - within;
        _velocity[axis] *= beyond != 0 ? spring * spring : std::exp(-kFriction * elapsed);
        // Exponential decay never quite reaches zero, so slow movement is cut off here, and the
        // last half unit beyond an end is dropped below.
        if (std::abs(_velocity[axis]) < kRestingSpeed) _velocity[axis] = 0;
        offset[axis] = within + (std::abs(beyond) > 0.5f ? beyond * spring : 0);
    }
    if (offset != before) SetOffset(offset);
}

void ScrollView::UpdateScrollbar(int axis) {
    RectTransform* handle = _handles[axis].Get();
    if (!handle) return;
    const float limit = MaxOffset()[axis];
    handle->GetNode().SetActive(limit >= 1);
    // Without content the limit is 0, so past this line _content is set.
    if (limit < 1) return;

    const float length = std::max(kShortestHandle, GetRect().Size()[axis] / _content->Size()[axis]);
    const float scrolled = Clamp01(Offset()[axis] / limit);
    Vector2 min(0), max(1);
    // For a window of 1200 on content of 3000, the handle covers 0.4 of the track. At offset 0 it
    // spans 0.6 to 1 vertically, since y points up, and halfway down 0.3 to 0.7.
    min[axis] = (axis == 0 ? scrolled : 1 - scrolled) * (1 - length);
    max[axis] = min[axis] + length;
    handle->SetAnchors(min, max);
}

}  // namespace halvane::engine
