/*
 * Lists the light with the renderer while it is enabled; enabling it again moves it to the end.
 */
#include "engine/render/directional_light.h"

#include "engine/render/renderer.h"

namespace halvane::engine {

void DirectionalLight::OnEnable() {
    Renderer::Instance().Contents().Lights.push_back(this);
}

void DirectionalLight::OnDisable() {
    std::erase(Renderer::Instance().Contents().Lights, this);
}

}  // namespace halvane::engine
