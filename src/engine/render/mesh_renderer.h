// Shows a mesh at its node.
#pragma once

#include "engine/render/drawable.h"

namespace halvane::engine {

class MeshRenderer : public Drawable {
public:
    MeshPtr Mesh;
    MaterialPtr Material;  // white plastic when null
    // This renderer's own "_BaseColor" and "_EmissionColor", so that many can share one material.
    PropertyBlock Properties;

    bool IsOpaque() const override { return !Material || !Material->Transparent; }
    void Draw(Painter& painter) override;
};

}  // namespace halvane::engine
