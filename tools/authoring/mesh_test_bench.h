// Behaviours for looking at generated meshes.
#pragma once

#include <string>

#include "engine/render/mesh_renderer.h"

namespace halvane::belvex {

// Shows the funnel on its node's MeshRenderer, and turns it while an arrow key is held.
class TubeMeshGenTest final : public engine::Behaviour {
public:
    // For trying a tube or a torus in the funnel's place.
    float Radius = 0.1f;
    float RadiusBig = 0.1f;
    int Count = 10;
    int CountBig = 10;
    std::string SVGAsset;

    std::vector<Color> Colors;

    // Makes the mesh and the renderer's properties afresh.
    void OnDrawGizmos();

private:
    void Update() override;

    float _speed = 20;  // degrees a second
    engine::PropertyBlock _propertyBlock;
};

// Keeps its node looking along Normal, as a ring of a level does.
class RingOrientationTest final : public engine::Behaviour {
public:
    Vector3 Normal = kForward;

private:
    void Update() override;
};

}  // namespace halvane::belvex
