// The physical make-up of the rod, the rings and the floor, for the templates of their views. The levels are tuned to
// these values: after changing one, have every level played again.
#pragma once

#include <span>
#include <string_view>

#include "engine/physics/rigid_body.h"
#include "games/belvex/physics/ring_collider.h"

namespace halvane::belvex {

// What the game's physics config and camera must hold. The level maker frames each level for this field of view.
inline constexpr Vector3 kGravity{0, -30, 0};
inline constexpr float kCameraFieldOfView = 60;

// Every layer collides with every other, so a falling ring still bumps into the rod and the rings on it.
inline constexpr int kRingOnRodLayer = 11;
inline constexpr int kFreeRingLayer = 9;

inline constexpr std::string_view kRodTag = "Rod";
inline constexpr std::string_view kFunnelTag = "Funnel";

// The edge of the playing field for a level of that size.
constexpr float FieldSize(float levelSize) {
    return levelSize > 11.1f ? levelSize : 11.1f;
}

constexpr float FloorHeight(float fieldSize) {
    return 1 - fieldSize;
}

inline constexpr float kHoleRadius = 3;
inline constexpr float kFloorRadius = 60;

struct RodPhysics {
    engine::MeshCollider* MeshCollider = nullptr;
    engine::BoxCollider* BoxCollider = nullptr;     // at the stopper
    engine::BoxCollider* BoxColliderEnd = nullptr;  // the trigger tagged kRodTag

    // Also has the rod drawn smoothly between the dial's steps.
    static RodPhysics AddTo(engine::Node& rod);

    // Both return the collider's new mesh, which is also the one to show. The tube comes first.
    std::shared_ptr<const engine::Mesh> SetTube(std::span<const Vector3> points, float radius) const;
    std::shared_ptr<const engine::Mesh> SetStopper(Vector3 position, float radius) const;
    void SetEndPoint(Vector3 position) const;
    // For a rod that is on its way out, so that the next level's rings cannot touch it.
    void SwitchOff() const;
};

struct RingPhysics {
    engine::RigidBody* Rigidbody = nullptr;
    belvex::RingCollider* RingCollider = nullptr;

    static RingPhysics AddTo(engine::Node& ring);

    void SetShape(Vector3 normal, float radiusBig, float radiusSmall) const;
    void SetPosition(Vector3 position) const;
    // For each fixed step while the ring is on the rod.
    void LimitSpeed() const;
};

struct FloorPhysics {
    engine::Node* BottomCollider = nullptr;
    engine::MeshCollider* FunnelCollider = nullptr;
    engine::SphereCollider* PerfectCollider = nullptr;  // the trigger tagged kFunnelTag

    // `level` stays at the origin.
    static FloorPhysics AddTo(engine::Node& level);

    // Returns the funnel's mesh, to be shown on the node of FunnelCollider.
    std::shared_ptr<const engine::Mesh> Place(float fieldSize) const;
};

}  // namespace halvane::belvex
