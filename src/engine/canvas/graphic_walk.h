// The walk over a canvas that drawing and hit testing share.
#pragma once

#include "engine/canvas/canvas_group.h"
#include "engine/canvas/graphic.h"
#include "engine/core/screen.h"

namespace halvane::engine {

// What the groups and clips on a node and above it add up to.
struct InheritedState {
    Rect Clip{{0, 0}, kScreenSize};
    float Alpha = 1;
    bool Interactable = true;
    bool BlocksRaycasts = true;

    // Adds what this node has.
    void Enter(const Node& node);
    static InheritedState Of(const Node& node);
};

// Calls `visit(graphic, state)` for the running graphics on and below a node, from back to front.
template <class Visitor>
void WalkGraphics(const Node& node, const Visitor& visit, InheritedState state = {}) {
    if (!node.IsActive()) return;
    state.Enter(node);
    for (const auto& behaviour : node.Behaviours()) {
        const auto* graphic = dynamic_cast<const Graphic*>(behaviour.get());
        if (graphic && graphic->IsRunning()) visit(*graphic, state);
    }
    for (const Node* child : node.Children()) WalkGraphics(*child, visit, state);
}

// A rectangle without a size overlaps one that it lies inside.
bool Overlap(const Rect& first, const Rect& second);
// Empty when they do not meet.
Rect Intersection(const Rect& first, const Rect& second);

}  // namespace halvane::engine
