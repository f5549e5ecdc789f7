/*
 * Adds up the groups and clips from the root down to a node, and supplies the rectangle tests that
 * go with them.
 */
#include "engine/canvas/graphic_walk.h"

#include <typeinfo>

#include "engine/math/math.h"

namespace halvane::engine {

void InheritedState::Enter(const Node& node) {
    // This runs for every node of every frame; both classes are final, which spares the slow dynamic_cast.
    for (const auto& owned : node.Behaviours()) {
        const Behaviour& behaviour = *owned;
        if (!behaviour.IsRunning()) continue;
        if (typeid(behaviour) == typeid(CanvasGroup)) {
            const auto& group = static_cast<const CanvasGroup&>(behaviour);
            // Nested groups multiply: 0.5 inside 0.5 leaves 0.25.
            Alpha *= Clamp01(group.Alpha());
            Interactable &= group.IsInteractable();
            BlocksRaycasts &= group.BlocksRaycasts();
        } else if (typeid(behaviour) == typeid(RectClip)) {
            Clip = Intersection(Clip, static_cast<const RectClip&>(behaviour).GetRect().ScreenRect());
        }
    }
}

InheritedState InheritedState::Of(const Node& node) {
    InheritedState state = node.Parent() ? Of(*node.Parent()) : InheritedState{};
    state.Enter(node);
    return state;
}

bool Overlap(const Rect& first, const Rect& second) {
    // The comparisons are strict, so rectangles that merely share an edge do not overlap.
    return glm::all(glm::lessThan(first.Min(), second.Max())) && glm::all(glm::lessThan(second.Min(), first.Max()));
}

Rect Intersection(const Rect& first, const Rect& second) {
    const Vector2 min = glm::max(first.Min(), second.Min());
    // For spans 0 to 10 and 20 to 30, min is 20 and the size 10 - 20 is raised to 0, never
    // negative.
    return {min, glm::max(glm::min(first.Max(), second.Max()) - min, 0.0f)};
}

}  // namespace halvane::engine
