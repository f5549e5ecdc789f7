// Behaviours that act on a canvas node together with everything below it.
#pragma once

#include "engine/canvas/canvas_behaviour.h"

namespace halvane::engine {

class CanvasGroup final : public CanvasBehaviour {
public:
    // Multiplies the alpha of every graphic. It has no effect on the pointer.
    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = alpha; }

    // While false, the graphics still stop the pointer but no handler hears of it.
    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }

    // While false, the pointer passes through.
    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { _blocksRaycasts = blocks; }

private:
    float _alpha = 1;
    bool _interactable = true;
    bool _blocksRaycasts = true;
};

// The node's group, added when it has none.
inline CanvasGroup& GroupOf(Node& node) {
    CanvasGroup* const group = node.Get<CanvasGroup>();
    return group ? *group : node.Add<CanvasGroup>();
}

// Neither drawing nor the pointer reaches beyond this node's upright box on the screen.
class RectClip final : public CanvasBehaviour {};

}  // namespace halvane::engine
