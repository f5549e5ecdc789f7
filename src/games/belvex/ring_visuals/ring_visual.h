// What a ring skin shows: one or more meshes around the node's z axis, made to the ring's measure.
// ring_skins.cpp has the shipped ones.
#pragma once

#include <functional>

#include "engine/render/mesh_renderer.h"
#include "engine/scene/template.h"

namespace halvane::belvex {

// The template of the first skin, which is also shown while no skin is selected.
inline constexpr std::string_view kClassicRingVisual = "Ring Classic";

// The defaults are those of the shipped levels.
struct RingRadii {
    float Big = 1.1f;     // outer
    float Small = 0.25f;  // of the tube

    friend bool operator==(const RingRadii&, const RingRadii&) = default;
};

// A recipe for a mesh. Rings of one size share its result for as long as one of them is there.
class RingShape {
public:
    explicit RingShape(std::function<engine::Mesh(RingRadii)> build) : _build(std::move(build)) {}

    engine::MeshPtr For(RingRadii radii) const;

private:
    std::function<engine::Mesh(RingRadii)> _build;
    mutable RingRadii _lastRadii;
    mutable std::weak_ptr<const engine::Mesh> _lastMesh;
};

class RingVisual : public engine::Behaviour {
public:
    static constexpr std::string_view ColorKey = engine::kBaseColorProperty;
    static constexpr std::string_view EmissionColorKey = engine::kEmissionColorProperty;

    // The part that takes the ring's colour: the first to be added. The others keep their material's.
    engine::MeshRenderer* MeshRenderer = nullptr;

    // For templates. `material` names a file in assets/materials; `shape` must outlive the visual.
    engine::MeshRenderer& AddPart(const RingShape& shape, std::string_view material);

    void SetRadii(RingRadii radii);
    void SetColor(Color color, Color emissionColor);
    // With the faint glow that every ring of a level has.
    void SetRingColor(Color color);

private:
    struct Part {
        const RingShape* Shape;
        engine::MeshRenderer* Renderer;
    };

    std::vector<Part> _parts;
    RingRadii _radii;
};

// Registers a skin's template, whose root carries the RingVisual.
class RingTemplate : engine::TemplateRegistration {
public:
    RingTemplate(std::string_view name, std::function<void(RingVisual&)> build);
};

}  // namespace halvane::belvex
