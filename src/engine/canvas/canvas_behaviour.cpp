/*
 * Looks up the node's rectangle once and keeps the pointer, and passes layout changes on to
 * CanvasSystem.
 */
#include "engine/canvas/canvas_behaviour.h"

#include "engine/canvas/canvas_system.h"

namespace halvane::engine {

RectTransform& CanvasBehaviour::GetRect() const {
    if (!_rect) _rect = &RectTransform::Of(GetNode());
    return *_rect;
}

void CanvasBehaviour::InvalidateLayout() const {
    CanvasSystem::Instance().InvalidateLayout(GetNode());
}

}  // namespace halvane::engine
