/*
 * Scales and sizes the canvas's node so that it covers the logical screen, and keeps the canvas
 * listed in CanvasSystem between OnEnable and OnDisable.
 */
#include "engine/canvas/canvas.h"

#include "engine/canvas/canvas_system.h"
#include "engine/core/screen.h"
#include "engine/math/math.h"

namespace halvane::engine {

void Canvas::SetSortOrder(int order) {
    _sortOrder = order;
    if (!IsRunning()) return;
    // Add finds the place by sort order, so the canvas is listed anew, in front of its equals.
    CanvasSystem::Instance().Remove(*this);
    CanvasSystem::Instance().Add(*this);
}

void Canvas::SetReferenceResolution(Vector2 resolution) {
    _referenceResolution = glm::max(resolution, 1.0f);
    CoverScreen();
}

float Canvas::PixelsPerUnit() const {
    const Vector2 scale = kScreenSize / _referenceResolution;
    // With ratios of 2 and 1.5 the result is 1.5, so the whole reference size still fits.
    return std::min(scale.x, scale.y);
}

void Canvas::OnEnable() {
    CanvasSystem::Instance().Add(*this);
}

void Canvas::OnDisable() {
    CanvasSystem::Instance().Remove(*this);
}

void Canvas::CoverScreen() {
    const float scale = PixelsPerUnit();
    GetNode().SetLocalScale(Vector3(scale));
    for (int axis = 0; axis < 2; ++axis) GetRect().Drive(axis, kScreenSize[axis] / scale);
    GetRect().SetAnchoredPosition(kScreenSize * 0.5f);
}

}  // namespace halvane::engine
