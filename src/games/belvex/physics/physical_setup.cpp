/*
 * Assembles the colliders, triggers and rigid bodies of the rod, the rings and the floor, and fits
 * them to a level's measurements. Each AddTo creates the components once and returns a handle of
 * plain pointers to them, so copies of a handle act on the same components and must not outlive
 * the node. The setters then supply the level's values. Where a mesh serves for both collision and
 * drawing, the setter returns the very one that the collider holds.
 */
#include "games/belvex/physics/physical_setup.h"

#include "engine/physics/smoothed_rotation.h"
#include "games/belvex/mesh/mesh_generator.h"

namespace halvane::belvex {
namespace {

using engine::Mesh;
using engine::Node;

// Materials multiply, so these are the ring's grip on the rod and on the floor.
constexpr engine::PhysicsMaterial kRingMaterial{.Friction = 0.1f, .Bounciness = 0.4f};
constexpr engine::PhysicsMaterial kRodMaterial{.Friction = 1, .Bounciness = 0};
constexpr engine::PhysicsMaterial kFloorMaterial{.Friction = 3, .Bounciness = 0.6f};

constexpr float kRingLinearDamping = 0.1f;
constexpr float kRingAngularDamping = 0.9f;
constexpr Vector3 kRingCenterOfMass{0, -0.3f, 0};
// For a ring of 1.1 and 0.25 the centres are about 0.27 apart, less than a sphere's diameter of
// 0.5, so the spheres overlap without gaps.
constexpr int kSpheresPerRing = 20;
constexpr float kMaxSpeedOnRod = 10;
// Slightly off the rod's plane, so that a ring does not balance on it.
constexpr float kRingStartDepth = 0.05f;

template <class Shape>
Shape* AddTrigger(Node& parent, std::string name, std::string_view tag) {
    // A child node, because the tag belongs to the node and must not spread to the parent's solid
    // colliders.
    Node& node = parent.AddChild(std::move(name));
    node.SetTag(tag);
    auto& trigger = node.Add<Shape>();
    trigger.IsTrigger = true;
    return &trigger;
}

std::shared_ptr<const Mesh> Give(engine::MeshCollider& collider, Mesh mesh) {
    collider.SetMesh(std::make_shared<const Mesh>(std::move(mesh)));
    return collider.GetMesh();
}

}  // namespace

RodPhysics RodPhysics::AddTo(Node& rod) {
    rod.Add<engine::SmoothedRotation>();
    const RodPhysics parts{&rod.Add<engine::MeshCollider>(), &rod.Add<engine::BoxCollider>(),
                           AddTrigger<engine::BoxCollider>(rod, "End", kRodTag)};
    parts.MeshCollider->Material = parts.BoxCollider->Material = kRodMaterial;
    return parts;
}

std::shared_ptr<const Mesh> RodPhysics::SetTube(std::span<const Vector3> points, float radius) const {
    return Give(*MeshCollider, MeshGenerator::GetTubeMesh(points, radius));
}

// Extends the mesh that SetTube left, so a second call without SetTube in between would add a
// second torus.
std::shared_ptr<const Mesh> RodPhysics::SetStopper(Vector3 position, float radius) const {
    BoxCollider->SetCenter(position);
    BoxCollider->SetSize({radius, radius, 20});

    Mesh whole;
    // The tube passes through the node's transform but the torus is placed at `position` directly,
    // so the two fit while the rod's node is still untransformed.
    if (const auto& tube = MeshCollider->GetMesh()) whole.Append(*tube, MeshCollider->GetNode().LocalToWorld());
    whole.Append(MeshGenerator::GetTorus(-kForward, radius, 0.25f * radius, 30, 10),
                 ComposeTransform(position, kNoRotation, Vector3(1)));
    whole.RecalculateNormals();
    return Give(*MeshCollider, std::move(whole));
}

void RodPhysics::SetEndPoint(Vector3 position) const {
    BoxColliderEnd->SetCenter(position);
    BoxColliderEnd->SetSize({1, 1, 10});
}

void RodPhysics::SwitchOff() const {
    MeshCollider->SetBehaviourEnabled(false);
    BoxCollider->SetBehaviourEnabled(false);
    BoxColliderEnd->SetBehaviourEnabled(false);
}

RingPhysics RingPhysics::AddTo(Node& ring) {
    const RingPhysics parts{&ring.Add<engine::RigidBody>(), &ring.Add<belvex::RingCollider>()};
    parts.Rigidbody->LinearDamping = kRingLinearDamping;
    parts.Rigidbody->AngularDamping = kRingAngularDamping;
    // Must be set before SetShape, whose Init hands it to each sphere.
    parts.RingCollider->RingMaterial = kRingMaterial;
    return parts;
}

// Call once per ring, since Init adds spheres without removing earlier ones. The radii and the
// count must be in place before it runs.
void RingPhysics::SetShape(Vector3 normal, float radiusBig, float radiusSmall) const {
    Rigidbody->CenterOfMass = kRingCenterOfMass;
    Rigidbody->GetNode().SetRotation(LookRotation(normal));
    RingCollider->Count = kSpheresPerRing;
    RingCollider->BigRadius = radiusBig;
    RingCollider->SmallRadius = radiusSmall;
    RingCollider->Init();
}

void RingPhysics::SetPosition(Vector3 position) const {
    Rigidbody->GetNode().SetPosition({position.x, position.y, kRingStartDepth});
}

void RingPhysics::LimitSpeed() const {
    const float speed = glm::length(Rigidbody->Velocity());
    // Scaling keeps the direction: (15, -20, 0) has speed 25 and becomes (6, -8, 0). A ring at
    // rest never reaches the division.
    if (speed > kMaxSpeedOnRod) Rigidbody->SetVelocity(Rigidbody->Velocity() * (kMaxSpeedOnRod / speed));
}

FloorPhysics FloorPhysics::AddTo(Node& level) {
    // Its top closes the foot of the shaft, where the solved rings pile up out of sight.
    Node& bottom = level.AddChild("Bottom");
    auto& slab = bottom.Add<engine::BoxCollider>();
    slab.SetCenter({0, -3, 0});
    slab.SetSize({4 * kHoleRadius, 2, 4 * kHoleRadius});
    slab.Material = {.Friction = 5};

    Node& funnel = level.AddChild("Funnel");
    // The Perfect trigger carries this tag too, so the tag alone does not tell the floor from the
    // hole.
    funnel.SetTag(kFunnelTag);
    auto& floor = funnel.Add<engine::MeshCollider>();
    floor.Material = kFloorMaterial;
    return {&bottom, &floor, AddTrigger<engine::SphereCollider>(level, "Perfect", kFunnelTag)};
}

// Positions are absolute, so it can be called again for another level. For a field of 20 the
// funnel's foot and the slab's top meet at -24, the floor lies at -19, which is FloorHeight(20),
// and the trigger is centred 1.5 below it at -20.5.
std::shared_ptr<const Mesh> FloorPhysics::Place(float fieldSize) const {
    BottomCollider->SetPosition({0, -2 - fieldSize, 0});
    FunnelCollider->GetNode().SetPosition({0, -4 - fieldSize, 0});
    PerfectCollider->SetCenter({0, -0.5f - fieldSize, 0});
    PerfectCollider->SetRadius(kHoleRadius);
    return Give(*FunnelCollider, MeshGenerator::GetFunnel(kUp, {kHoleRadius, 5}, {kFloorRadius, 0}, 40));
}

}  // namespace halvane::belvex
