// The base of whatever the camera sees.
#pragma once

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/behaviour.h"

namespace halvane::engine {

class Camera;
class DrawList;

// Where a drawable puts its triangles. A `transform` takes them into the world.
class Painter {
public:
    virtual const Camera& View() const = 0;
    virtual void DrawMesh(const MeshPtr& mesh, const Material& material, const PropertyBlock& overrides,
                          const Matrix4& transform) = 0;
    // Unlit and blended, and hidden by opaque meshes in front of it. Clip rectangles do not apply.
    virtual void DrawFlat(const DrawList& list, const Matrix4& transform) = 0;

protected:
    ~Painter() = default;
};

// Drawn while it is running: opaque ones first, then the others by SortingOrder and from far to near.
class Drawable : public Behaviour {
public:
    int SortingOrder = 0;

    virtual bool IsOpaque() const { return false; }
    virtual void Draw(Painter& painter) = 0;

protected:
    // Overrides must call these.
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace halvane::engine
