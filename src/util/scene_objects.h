// Helpers for nodes, behaviours and canvas rectangles.
#pragma once

#include "engine/canvas/rect_transform.h"
#include "engine/render/property_block.h"
#include "engine/scene/node.h"

namespace halvane {

template <class T>
T& GetOrAddComponent(engine::Node& node) {
    T* const behaviour = node.Get<T>();
    return behaviour ? *behaviour : node.Add<T>();
}

// For any list of pointers to behaviours.
template <class Behaviours>
void SetEnabled(const Behaviours& behaviours, bool enabled) {
    for (const auto& behaviour : behaviours) behaviour->SetBehaviourEnabled(enabled);
}

// For any list of pointers to mesh renderers.
template <class Renderers>
void SetPropertyBlock(const Renderers& renderers, const engine::PropertyBlock& block) {
    for (const auto& renderer : renderers) renderer->Properties = block;
}

// The world's ground-plane rectangle around the colliders on the node and below it; inside out when there are none.
Rect GetBounds(const engine::Node& node);

// Each sets how far one edge lies inside its anchor.
inline void SetLeft(engine::RectTransform& rect, float left) {
    rect.SetOffsetMin({left, rect.OffsetMin().y});
}
inline void SetRight(engine::RectTransform& rect, float right) {
    rect.SetOffsetMax({-right, rect.OffsetMax().y});
}
inline void SetTop(engine::RectTransform& rect, float top) {
    rect.SetOffsetMax({rect.OffsetMax().x, -top});
}
inline void SetBottom(engine::RectTransform& rect, float bottom) {
    rect.SetOffsetMin({rect.OffsetMin().x, bottom});
}

}  // namespace halvane
