/*
 * Follows one press at a time from button down to release. Begin stores in _press the node to
 * press and the node to drag, both searched for upwards from the topmost graphic hit. Move starts
 * and feeds the drag, and End empties _press and sends the closing events.
 */
#include "engine/canvas/event_system.h"

#include "engine/canvas/canvas_system.h"
#include "engine/canvas/graphic_walk.h"
#include "engine/core/clock.h"
#include "engine/math/math.h"
#include "engine/platform/input.h"

namespace halvane::engine {
namespace {

// A mouse button comes up a frame or two after the last movement of a flick.
constexpr double kRestTime = 0.045;

template <class Handler>
Handler* RunningHandler(Behaviour& behaviour) {
    return behaviour.IsRunning() ? dynamic_cast<Handler*>(&behaviour) : nullptr;
}

// The nearest node, from `hit` upwards, with any of these handlers.
template <class... Handlers>
Node* FindTarget(Node* hit) {
    // One group that is not interactable, on the hit node or above it, silences the whole chain,
    // even handlers higher up than that group.
    if (hit && !InheritedState::Of(*hit).Interactable) return nullptr;
    for (Node* node = hit; node; node = node->Parent()) {
        for (const auto& behaviour : node->Behaviours()) {
            if ((RunningHandler<Handlers>(*behaviour) || ...)) return node;
        }
    }
    return nullptr;
}

Node* FindPressTarget(Node* hit) {
    return FindTarget<IPointerDownHandler, IPointerUpHandler, IPointerClickHandler>(hit);
}

template <class Handler>
void Send(const Ref<Node>& target, void (Handler::*method)(const PointerEvent&), const PointerEvent& event) {
    // By index, because a handler may add behaviours.
    for (std::size_t i = 0; target && i < target->Behaviours().size(); ++i) {
        if (auto* handler = RunningHandler<Handler>(*target->Behaviours()[i])) (handler->*method)(event);
    }
}

}  // namespace

Node* EventSystem::Raycast(Vector2 point) const {
    const auto& canvases = CanvasSystem::Instance().Canvases();
    for (auto frontFirst = canvases.rbegin(); frontFirst != canvases.rend(); ++frontFirst) {
        const Canvas* const canvas = *frontFirst;
        if (!canvas->ReceivesInput()) continue;
        Node* topmost = nullptr;
        WalkGraphics(canvas->GetNode(), [&](const Graphic& graphic, const InheritedState& state) {
            if (graphic.IsRaycastTarget() && state.BlocksRaycasts && state.Clip.Contains(point) &&
                graphic.GetRect().ContainsScreenPoint(point)) {
                // The walk goes from back to front, so the last match is the topmost one.
                topmost = &graphic.GetNode();
            }
        });
        if (topmost) return topmost;
    }
    return nullptr;
}

Node* EventSystem::PressTarget(Vector2 point) const {
    return FindPressTarget(Raycast(point));
}

void EventSystem::Update() {
    const PointerState& pointer = Input::Instance().Pointer();
    // In this order a press and release seen in one update still send both the down and the up
    // event.
    if (pointer.Pressed) Begin(pointer.Position);
    if (_press && pointer.Position != _press->Event.Position) Move(pointer.Position);
    if (_press && !pointer.Held) End();
}

void EventSystem::Begin(Vector2 position) {
    // A press that is still open gets its closing events before the new one replaces it.
    if (_press) End();
    Node* const hit = Raycast(position);
    if (!hit) return;
    const float unitsPerPixel = 1 / hit->GetInParents<Canvas>()->PixelsPerUnit();
    _press = Press{{position, position, {}, unitsPerPixel}, FindPressTarget(hit), FindTarget<IDragHandler>(hit)};
    Send(_press->Target, &IPointerDownHandler::OnPointerDown, _press->Event);
}

void EventSystem::Move(Vector2 position) {
    Press& press = *_press;
    PointerEvent& event = press.Event;
    event.Delta = position - std::exchange(event.Position, position);
    press.LastMoveTime = Clock::Instance().UnscaledTime();

    // The distance counts from where the press began: from (100, 100), a move to (105, 105) is
    // about 7.1 away and starts nothing, while (106, 106) is about 8.5 away and starts the drag.
    if (press.DragTarget && !press.Dragging && glm::distance(position, event.PressPosition) >= kDragThreshold) {
        press.Dragging = true;
        // When another node takes the drag, the pressed one gets its up event now. Target is then
        // null, so End sends it neither a second one nor a click.
        if (press.Target != press.DragTarget) {
            Send(std::exchange(press.Target, nullptr), &IPointerUpHandler::OnPointerUp, event);
        }
        Send(press.DragTarget, &IDragHandler::OnBeginDrag, event);
    }
    // The move that begins the drag gets here too; its Delta covers that last step, not the way
    // since the press.
    if (press.Dragging) Send(press.DragTarget, &IDragHandler::OnDrag, event);

    if (press.Target && press.Target->Get<IPointerExitHandler>()) {
        const bool inside = PressTarget(position) == press.Target.Get();
        // Sent once for each crossing from inside to outside. Coming back sends nothing, but lets
        // the next exit be reported.
        if (std::exchange(press.Inside, inside) && !inside)
            Send(press.Target, &IPointerExitHandler::OnPointerExit, event);
    }
}

void EventSystem::End() {
    // Emptied before any handler runs, so that handlers find no press in progress.
    Press press = *std::exchange(_press, std::nullopt);
    if (Clock::Instance().UnscaledTime() - press.LastMoveTime > kRestTime) press.Event.Delta = {};
    // Decided before OnPointerUp is sent, because its handler may change what lies under the
    // pointer.
    const bool clicked = !press.Dragging && press.Target && PressTarget(press.Event.Position) == press.Target.Get();
    Send(press.Target, &IPointerUpHandler::OnPointerUp, press.Event);
    if (clicked) Send(press.Target, &IPointerClickHandler::OnPointerClick, press.Event);
    if (press.Dragging) Send(press.DragTarget, &IDragHandler::OnEndDrag, press.Event);
}

}  // namespace halvane::engine
