/*
 * Keeps the renderer's list of drawables, held as plain pointers, in step with enabling and
 * disabling.
 */
#include "engine/render/drawable.h"

#include "engine/render/renderer.h"

namespace halvane::engine {

void Drawable::OnEnable() {
    Renderer::Instance().Contents().Drawables.push_back(this);
}

void Drawable::OnDisable() {
    std::erase(Renderer::Instance().Contents().Drawables, this);
}

}  // namespace halvane::engine
