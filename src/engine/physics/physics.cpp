/*
 * Drives the simulation in fixed steps and lends nodes the poses at which they are drawn in
 * between. Step simulates and then tells the trigger listeners; FinishFrame passes on the number
 * of steps and resets it, so it belongs after the frame's last Step. Changed shapes only set a
 * flag, which the next simulated step turns into a single rebuild, while new gravity or layer
 * rules wake the simulation at once.
 */
#include "engine/physics/physics.h"

#include "engine/core/clock.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/simulation.h"
#include "engine/physics/smoothed_rotation.h"

namespace halvane::engine {
namespace {

void Place(Node& node, const Pose& local) {
    node.SetLocalPosition(local.Position);
    node.SetLocalRotation(local.Rotation);
}

// By index, because a listener may add behaviours.
void TellListeners(const Node& node, Collider& other) {
    for (std::size_t i = 0; i < node.Behaviours().size(); ++i) {
        Behaviour& behaviour = *node.Behaviours()[i];
        auto* listener = dynamic_cast<ITriggerListener*>(&behaviour);
        if (listener && behaviour.IsRunning()) listener->OnTriggerEnter(other);
    }
}

}  // namespace

Physics::Physics() : _simulation(std::make_unique<Simulation>()) {}

Physics::~Physics() = default;

void Physics::SetGravity(Vector3 gravity) {
    _gravity = gravity;
    WakeUp();
}

void Physics::SetLayersCollide(int first, int second, bool collide) {
    // Stored both ways round, so LayersCollide gives the same answer in either order. A layer
    // outside 0 to 31 throws.
    _ignoredLayers.at(first).set(second, !collide);
    _ignoredLayers.at(second).set(first, !collide);
    WakeUp();
}

void Physics::Step() {
    ++_stepsThisFrame;
    // Cleared even when nothing is simulated, so that resting bodies are drawn where they stand.
    for (RigidBody* body : _bodies) body->_stepBack = {};
    if (!_simulating) return;

    // While simulation is off the flag stays set, and the rebuild happens in the first step after
    // it resumes.
    if (std::exchange(_shapesChanged, false)) _simulation->Rebuild(_bodies, _colliders);
    // Nodes are freed only at the end of the frame, so no listener can make a later entry dangle.
    for (const TriggerEntry& entry : _simulation->Step(*this)) {
        TellListeners(entry.Body->GetNode(), *entry.Trigger);
        TellListeners(entry.Trigger->GetNode(), *entry.Sphere);
    }
}

void Physics::FinishFrame() {
    for (SmoothedRotation* rotation : _smoothed) rotation->Observe(_stepsThisFrame);
    _stepsThisFrame = 0;
}

void Physics::Add(RigidBody& body) {
    _bodies.push_back(&body);
    ShapesChanged();
}

void Physics::Add(Collider& collider) {
    _colliders.push_back(&collider);
    ShapesChanged();
}

void Physics::Remove(RigidBody& body) {
    std::erase(_bodies, &body);
    ShapesChanged();
}

void Physics::Remove(Collider& collider) {
    std::erase(_colliders, &collider);
    ShapesChanged();
}

void Physics::WakeUp() {
    _simulation->WakeUp();
}

Physics::DrawnPoses::DrawnPoses() {
    Physics& physics = Instance();
    const float fraction = Clock::Instance().FixedStepFraction();
    for (const SmoothedRotation* rotation : physics._smoothed) {
        Node& node = rotation->GetNode();
        physics._truePoses.emplace_back(&node, Pose::InParent(node));
        node.SetLocalRotation(rotation->DrawnRotation(fraction));
    }
    for (const RigidBody* body : physics._bodies) {
        Node& node = body->GetNode();
        const Pose pose = Pose::InParent(node);
        physics._truePoses.emplace_back(&node, pose);
        const Pose& back = body->_stepBack;
        // At fraction 0 the whole last step is taken back, at 1 none of it; at 0.25 the body is
        // drawn three quarters of the step behind.
        Place(node, pose * Pose{back.Position * (1 - fraction), glm::slerp(back.Rotation, kNoRotation, fraction)});
    }
}

Physics::DrawnPoses::~DrawnPoses() {
    // Restores from the last entry to the first. A node with both a smoothed rotation and a body
    // is listed twice, and only its earlier entry holds the true pose, so that one must be written
    // last.
    for (auto& poses = TryInstance()->_truePoses; !poses.empty(); poses.pop_back()) {
        Place(*poses.back().first, poses.back().second);
    }
}

}  // namespace halvane::engine
