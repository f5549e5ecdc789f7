// Turns the pointer's state into the events of pointer_handlers.h.
#pragma once

#include <optional>

#include "engine/canvas/pointer_handlers.h"
#include "engine/core/service.h"
#include "engine/scene/node.h"

namespace halvane::engine {

// A module of the engine.
class EventSystem : public Service<EventSystem>, public Trackable {
public:
    static constexpr float kDragThreshold = 8;  // logical pixels

    // The node of the topmost graphic that stops the pointer at this point of the logical screen.
    Node* Raycast(Vector2 point) const;
    // The node whose handlers a press at this point would reach.
    Node* PressTarget(Vector2 point) const;

    // For the engine's loop.
    void Update();

private:
    struct Press {
        PointerEvent Event;
        Ref<Node> Target;
        Ref<Node> DragTarget;
        bool Inside = true;
        bool Dragging = false;
        double LastMoveTime = 0;
    };

    void Begin(Vector2 position);
    void Move(Vector2 position);
    void End();

    std::optional<Press> _press;
};

}  // namespace halvane::engine
