/*
 * Overlays enter the renderer's sorted list when they are built and leave it when destroyed.
 */
#include "engine/render/overlay.h"

#include <algorithm>

#include "engine/render/renderer.h"

namespace halvane::engine {

Overlay::Overlay(int order, Source source) : _order(order), _source(std::move(source)) {
    auto& overlays = Renderer::Instance().Contents().Overlays;
    // Among equal orders the newcomer goes last, and so on top.
    overlays.insert(std::ranges::upper_bound(overlays, order, {}, &Overlay::Order), this);
}

Overlay::~Overlay() {
    if (auto* renderer = Renderer::TryInstance()) std::erase(renderer->Contents().Overlays, this);
}

}  // namespace halvane::engine
