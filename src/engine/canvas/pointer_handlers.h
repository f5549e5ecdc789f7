// What a behaviour implements to hear the pointer. A press goes to the nearest node, from the graphic that was hit
// upwards, that has a running down, up or click handler; a drag to the nearest that has a drag handler. Every such
// handler on that node is called.
#pragma once

#include "engine/math/types.h"

namespace halvane::engine {

struct PointerEvent {
    // Logical screen pixels.
    Vector2 Position{};
    Vector2 PressPosition{};
    // Since the last drag event. At the end of a drag it is the last movement, or zero if the pointer had come to rest.
    Vector2 Delta{};

    // The same in the units of the canvas that was pressed.
    float UnitsPerPixel = 1;
    Vector2 CanvasPosition() const { return Position * UnitsPerPixel; }
    Vector2 CanvasDelta() const { return Delta * UnitsPerPixel; }
};

class IPointerDownHandler {
public:
    virtual void OnPointerDown(const PointerEvent& event) = 0;

protected:
    ~IPointerDownHandler() = default;
};

// Called wherever the press ends, also when another node's drag takes it over.
class IPointerUpHandler {
public:
    virtual void OnPointerUp(const PointerEvent& event) = 0;

protected:
    ~IPointerUpHandler() = default;
};

// Called after the up handlers, when the press ends over the node on which it began and no drag took it.
class IPointerClickHandler {
public:
    virtual void OnPointerClick(const PointerEvent& event) = 0;

protected:
    ~IPointerClickHandler() = default;
};

// Called when the pointer leaves the pressed node while it is held.
class IPointerExitHandler {
public:
    virtual void OnPointerExit(const PointerEvent& event) = 0;

protected:
    ~IPointerExitHandler() = default;
};

// A drag begins once the held pointer has moved EventSystem::kDragThreshold. OnDrag follows in that frame, and in each
// later one in which the pointer moves.
class IDragHandler {
public:
    virtual void OnBeginDrag(const PointerEvent& event) = 0;
    virtual void OnDrag(const PointerEvent& event) = 0;
    virtual void OnEndDrag(const PointerEvent& event) = 0;

protected:
    ~IDragHandler() = default;
};

}  // namespace halvane::engine
