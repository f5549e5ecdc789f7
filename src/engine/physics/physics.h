// The physical world: its settings, its fixed step, and the poses between steps at which it is drawn.
#pragma once

#include <array>
#include <bitset>
#include <memory>
#include <vector>

#include "engine/core/service.h"
#include "engine/physics/pose.h"

namespace halvane::engine {

class Collider;
class RigidBody;
class Simulation;
class SmoothedRotation;

// The same calls in the same order give the same motion, bit for bit.
class Physics : public Service<Physics> {
public:
    // While this lives, nodes stand where they are to be drawn; then they are put back exactly.
    class DrawnPoses {
    public:
        DrawnPoses();
        ~DrawnPoses();
        DrawnPoses(const DrawnPoses&) = delete;
        DrawnPoses& operator=(const DrawnPoses&) = delete;
    };

    Physics();
    ~Physics();

    Vector3 Gravity() const { return _gravity; }
    void SetGravity(Vector3 gravity);
    // Kept for games that ask for it; every body here is three-dimensional.
    Vector2 Gravity2D() const { return _gravity2D; }
    void SetGravity2D(Vector2 gravity) { _gravity2D = gravity; }

    // While it is off, bodies keep their place in their parents and their velocity. Fixed updates still run.
    bool IsSimulating() const { return _simulating; }
    void SetSimulating(bool simulating) { _simulating = simulating; }

    // By the layers of the nodes, for triggers too. At first all layers collide.
    bool LayersCollide(int first, int second) const { return !_ignoredLayers.at(first)[second]; }
    void SetLayersCollide(int first, int second, bool collide);

    // Those that are running.
    std::size_t BodyCount() const { return _bodies.size(); }
    std::size_t ColliderCount() const { return _colliders.size(); }

    // For the engine's loop: Step after each fixed update, FinishFrame when nothing more will move.
    void Step();
    void FinishFrame();

private:
    friend class Collider;
    friend class RigidBody;
    friend class SmoothedRotation;

    void Add(RigidBody& body);
    void Add(Collider& collider);
    void Add(SmoothedRotation& rotation) { _smoothed.push_back(&rotation); }
    void Remove(RigidBody& body);
    void Remove(Collider& collider);
    void Remove(SmoothedRotation& rotation) { std::erase(_smoothed, &rotation); }
    void ShapesChanged() { _shapesChanged = true; }
    void WakeUp();

    Vector3 _gravity{0, -9.81f, 0};
    Vector2 _gravity2D{0, -9.81f};
    bool _simulating = true;
    std::array<std::bitset<32>, 32> _ignoredLayers;

    std::vector<RigidBody*> _bodies;
    std::vector<Collider*> _colliders;
    std::vector<SmoothedRotation*> _smoothed;
    bool _shapesChanged = false;
    int _stepsThisFrame = 0;
    std::vector<std::pair<Node*, Pose>> _truePoses;  // while drawing
    std::unique_ptr<Simulation> _simulation;
};

}  // namespace halvane::engine
