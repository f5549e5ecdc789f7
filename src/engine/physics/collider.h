// The shapes that bodies bump into or enter.
#pragma once

#include <memory>
#include <optional>

#include "engine/math/types.h"
#include "engine/scene/behaviour.h"

namespace halvane::engine {

class Collider;
class TriangleTree;
struct Mesh;

// Where two colliders touch, their values are multiplied.
struct PhysicsMaterial {
    float Friction = 0.6f;
    float Bounciness = 0;
};

// For behaviours on the node of a rigid body or of a trigger. Called after the step in which the two began to overlap,
// once however many of the body's spheres are inside.
class ITriggerListener {
public:
    virtual void OnTriggerEnter(Collider& other) = 0;

protected:
    ~ITriggerListener() = default;
};

// How a point lies to a surface.
struct SurfaceDistance {
    float Distance = 0;  // negative inside
    Vector3 Normal{};    // out of the surface
};

// A solid sphere on or below the node of a RigidBody is part of that body. Any other collider is scenery: it is
// wherever its node is at the start of a step, and nothing pushes it. Sizes are world units; scale does not apply.
class Collider : public Behaviour {
public:
    PhysicsMaterial Material;
    bool IsTrigger = false;  // set it before the collider's first step

    virtual Bounds LocalBounds() const = 0;
    Bounds WorldBounds() const;

    // For a point in the node's space. Nothing when the surface is more than `limit` away.
    virtual std::optional<SurfaceDistance> DistanceTo(Vector3 point, float limit) const = 0;

protected:
    void ShapeChanged() const;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override;
};

class SphereCollider final : public Collider {
public:
    Vector3 Center() const { return _center; }
    float Radius() const { return _radius; }
    void SetCenter(Vector3 center);
    void SetRadius(float radius);

    Bounds LocalBounds() const override { return {_center, Vector3(2 * _radius)}; }
    std::optional<SurfaceDistance> DistanceTo(Vector3 point, float limit) const override;

private:
    Vector3 _center{};
    float _radius = 0.5f;
};

class BoxCollider final : public Collider {
public:
    Vector3 Center() const { return _box.Center; }
    Vector3 Size() const { return _box.Size; }
    void SetCenter(Vector3 center);
    void SetSize(Vector3 size);

    Bounds LocalBounds() const override { return _box; }
    std::optional<SurfaceDistance> DistanceTo(Vector3 point, float limit) const override;

private:
    Bounds _box{Vector3(0), Vector3(1)};
};

// Pushes bodies out to the front of its triangles. Without a mesh it touches nothing.
class MeshCollider final : public Collider {
public:
    const std::shared_ptr<const Mesh>& GetMesh() const { return _mesh; }
    void SetMesh(std::shared_ptr<const Mesh> mesh);

    Bounds LocalBounds() const override;
    std::optional<SurfaceDistance> DistanceTo(Vector3 point, float limit) const override;

private:
    const TriangleTree& Tree() const;

    std::shared_ptr<const Mesh> _mesh;
    mutable std::shared_ptr<const TriangleTree> _tree;  // built on first use
};

}  // namespace halvane::engine
