/*
 * Answers two questions about a shape: which box holds it, and how far a point in its node's space
 * lies from its surface. The setters end in ShapeChanged, which only marks Physics as out of date
 * while the collider runs, so several changes before a step cost one rebuild.
 */
#include "engine/physics/collider.h"

#include "engine/physics/physics.h"
#include "engine/physics/pose.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/triangle_tree.h"
#include "engine/render/mesh.h"

namespace halvane::engine {

Bounds Collider::WorldBounds() const {
    const Bounds local = LocalBounds();
    const Pose pose = Pose::InWorld(GetNode());
    // A sphere's box does not grow when its node turns.
    if (dynamic_cast<const SphereCollider*>(this)) return {pose * local.Center, local.Size};

    const glm::mat3 axes = glm::mat3_cast(pose.Rotation);
    Vector3 size{};
    // Column `axis` of the matrix is where that local axis points, so adding up the absolute
    // columns times the sizes gives the box around the turned box. A size of (2, 1, 1) turned 45
    // degrees about z becomes 0.707 * 2 + 0.707 * 1 = 2.12 wide in x.
    for (int axis = 0; axis < 3; ++axis) size += glm::abs(axes[axis]) * local.Size[axis];
    return {pose * local.Center, size};
}

void Collider::ShapeChanged() const {
    if (IsRunning()) Physics::Instance().ShapesChanged();
}

void Collider::OnEnable() {
    Physics::Instance().Add(*this);
}

void Collider::OnDisable() {
    Physics::Instance().Remove(*this);
}

void Collider::OnParentChanged() {
    // A new parent can put a sphere under another body. With a body on the node itself, its owner
    // stays the same.
    if (!GetNode().Get<RigidBody>()) ShapeChanged();
}

void SphereCollider::SetCenter(Vector3 center) {
    _center = center;
    ShapeChanged();
}

void SphereCollider::SetRadius(float radius) {
    _radius = radius;
    ShapeChanged();
}

std::optional<SurfaceDistance> SphereCollider::DistanceTo(Vector3 point, float limit) const {
    const float length = glm::distance(point, _center);
    if (length - _radius > limit) return std::nullopt;
    // At the exact centre no direction is nearest, and dividing by zero would spoil the normal, so
    // up is chosen.
    return SurfaceDistance{length - _radius, length > 0 ? (point - _center) / length : kUp};
}

void BoxCollider::SetCenter(Vector3 center) {
    _box.Center = center;
    ShapeChanged();
}

void BoxCollider::SetSize(Vector3 size) {
    _box.Size = size;
    ShapeChanged();
}

std::optional<SurfaceDistance> BoxCollider::DistanceTo(Vector3 point, float limit) const {
    // Clamping gives the nearest point of the box, so this is zero for a point inside.
    const Vector3 outside = point - glm::clamp(point, _box.Min(), _box.Max());
    const float length = glm::length(outside);
    if (length > limit) return std::nullopt;
    if (length > 0) return SurfaceDistance{length, outside / length};

    const Vector3 depth = _box.Size * 0.5f - glm::abs(point - _box.Center);
    // Inside, the nearest face is the one with the least depth. In a unit box at the origin, (0.4,
    // 0.1, 0) has depths (0.1, 0.4, 0.5), which gives distance -0.1 and normal +x.
    const int axis = depth.x < std::min(depth.y, depth.z) ? 0 : depth.y < depth.z ? 1 : 2;
    SurfaceDistance nearestFace{-depth[axis]};
    nearestFace.Normal[axis] = point[axis] < _box.Center[axis] ? -1 : 1;
    return nearestFace;
}

void MeshCollider::SetMesh(std::shared_ptr<const Mesh> mesh) {
    _mesh = std::move(mesh);
    _tree.reset();
    ShapeChanged();
}

Bounds MeshCollider::LocalBounds() const {
    return Tree().GetBounds();
}

std::optional<SurfaceDistance> MeshCollider::DistanceTo(Vector3 point, float limit) const {
    return Tree().DistanceTo(point, limit);
}

const TriangleTree& MeshCollider::Tree() const {
    // Without a mesh an empty tree stands in, so callers need no null check.
    if (!_tree) _tree = _mesh ? std::make_shared<TriangleTree>(*_mesh) : std::make_shared<TriangleTree>();
    return *_tree;
}

}  // namespace halvane::engine
