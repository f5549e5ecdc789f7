// The root of a tree of rectangles that covers the logical screen.
#pragma once

#include "engine/canvas/canvas_behaviour.h"

namespace halvane::engine {

// It sets its node's position and scale itself. Canvases are drawn over the world, and do not nest.
class Canvas final : public CanvasBehaviour {
public:
    // A higher one is drawn later and gets the pointer first; among equals, the one enabled last does.
    int SortOrder() const { return _sortOrder; }
    void SetSortOrder(int order);

    // The least size of the canvas in its own units; it grows along one axis when the screen has another shape.
    Vector2 ReferenceResolution() const { return _referenceResolution; }
    void SetReferenceResolution(Vector2 resolution);
    float PixelsPerUnit() const;  // logical pixels

    // While false, the pointer passes through everything on it.
    bool ReceivesInput() const { return _receivesInput; }
    void SetReceivesInput(bool receives) { _receivesInput = receives; }

private:
    void OnCreate() override { CoverScreen(); }
    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override { CoverScreen(); }

    void CoverScreen();

    int _sortOrder = 0;
    Vector2 _referenceResolution = kCanvasSize;
    bool _receivesInput = true;
};

}  // namespace halvane::engine
