// The base of what a canvas draws and the pointer can hit.
#pragma once

#include "engine/canvas/canvas_behaviour.h"

namespace halvane::engine {

class DrawList;

struct DrawContext {
    DrawList& List;
    const Matrix4& Transform;  // from the node to logical pixels
    Color Tint;                // the graphic's colour, faded by the groups around it
    float PixelsPerUnit;       // of the canvas
};

// Drawn while it is running, before its node's children. SetBehaviourEnabled(false) hides it alone.
class Graphic : public CanvasBehaviour {
public:
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    float Alpha() const { return _color.a; }
    void SetAlpha(float alpha) { _color.a = alpha; }

    // Whether its rectangle stops the pointer, however transparent it is. Images start as targets, texts do not.
    bool IsRaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool target) { _raycastTarget = target; }

    virtual void Draw(const DrawContext& context) const = 0;

private:
    Color _color = kWhite;
    bool _raycastTarget = true;
};

}  // namespace halvane::engine
