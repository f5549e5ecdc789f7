/*
 * Makes the meshes of a ring and keeps them to its radii and colour. A template's build function
 * adds the parts, each with the mesh its shape gives for the current radii; SetRadii fetches those
 * anew, and colours go to the first part alone. So a part has to be there before a colour is set.
 */
#include "games/belvex/ring_visuals/ring_visual.h"

#include "engine/math/math.h"
#include "util/assets/assets.h"

namespace halvane::belvex {

engine::MeshPtr RingShape::For(RingRadii radii) const {
    // A shape remembers only its last size, and weakly: once nobody holds that mesh, it is built
    // again.
    engine::MeshPtr mesh = radii == _lastRadii ? _lastMesh.lock() : nullptr;
    if (!mesh) mesh = std::make_shared<const engine::Mesh>(_build(radii));
    _lastRadii = radii;
    _lastMesh = mesh;
    return mesh;
}

engine::MeshRenderer& RingVisual::AddPart(const RingShape& shape, std::string_view material) {
    auto& renderer = GetNode().Add<engine::MeshRenderer>();
    renderer.Mesh = shape.For(_radii);
    renderer.Material = Assets::Load<engine::Material>(true, material);
    if (!MeshRenderer) MeshRenderer = &renderer;
    _parts.push_back({&shape, &renderer});
    return renderer;
}

void RingVisual::SetRadii(RingRadii radii) {
    if (std::exchange(_radii, radii) == radii) return;
    for (const Part& part : _parts) part.Renderer->Mesh = part.Shape->For(radii);
}

void RingVisual::SetColor(Color color, Color emissionColor) {
    MeshRenderer->Properties.Set(ColorKey, color);
    MeshRenderer->Properties.Set(EmissionColorKey, emissionColor);
}

void RingVisual::SetRingColor(Color color) {
    SetColor(color, Lerp(color, kBlack, 0.75f));
}

RingTemplate::RingTemplate(std::string_view name, std::function<void(RingVisual&)> build)
    : TemplateRegistration(std::string(name),
                           [build = std::move(build)](engine::Node& root) { build(root.Add<RingVisual>()); }) {}

}  // namespace halvane::belvex
