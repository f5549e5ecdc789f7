// The plain data that the parts of the simulation share.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/physics/lanes.h"
#include "engine/physics/rigid_body.h"

namespace halvane::engine {

struct BodySphere {
    Vector3 Center{};  // in the body's space
    float Radius = 0;
    SphereCollider* Source = nullptr;
};

// Four of a body's spheres, for testing them at once. Lanes without a sphere are far away.
struct SphereLanes {
    VectorLanes Center = Spread(Vector3(1e15f));
    Lanes Radius{};
};

struct BodyState {
    RigidBody* Source = nullptr;
    std::vector<BodySphere> Spheres;
    std::vector<SphereLanes> SpheresInLanes;
    Bounds Box;       // around the spheres, in the body's space
    float Reach = 0;  // of the spheres, from the body's origin
    int Layer = 0;

    Pose World;
    Pose StillSince;
    Vector3 Velocity{};  // of the centre of mass
    Vector3 AngularVelocity{};
};

struct SceneryState {
    Collider* Source = nullptr;
    Bounds Box;  // in its own space
    Bounds WorldBox;
    int Layer = 0;
    Pose World;
};

// Where a body touches, or is about to touch, another body or the scenery.
struct Contact {
    static constexpr int kScenery = -1;

    std::uint64_t Key = 0;  // the same for the same two shapes in every step
    int Body = 0;
    int Other = kScenery;
    Vector3 Point{};
    Vector3 Normal{};    // the way in which Body is pushed
    float Distance = 0;  // negative where they overlap
    PhysicsMaterial Material;
    float Impulse = 0;  // the solver's answer, and its first guess in the next step
};

struct TriggerEntry {
    RigidBody* Body = nullptr;
    Collider* Sphere = nullptr;
    Collider* Trigger = nullptr;
};

}  // namespace halvane::engine
