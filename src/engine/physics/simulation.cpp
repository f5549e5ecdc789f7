/*
 * Advances the bodies by one fixed step, divided into two substeps. Rebuild turns the components
 * into plain state; each Step then copies poses and velocities in from the nodes, lets the
 * contacts found drive the dynamics, and writes the results back. The pose kept in the state is
 * also the record by which the next step notices that a node was moved from outside. A count of
 * still steps, which waking resets, lets Step return early.
 */
#include "engine/physics/simulation.h"

#include "engine/core/clock.h"
#include "engine/log/log.h"
#include "engine/physics/physics.h"

namespace halvane::engine {
namespace {

constexpr int kSubsteps = 2;
constexpr float kSubstepTime = Clock::kFixedDeltaTime / kSubsteps;
// Stillness goes by distance, not speed: a stack of bodies trembles a little without ever getting anywhere.
constexpr float kStillWithin = 0.04f;
constexpr int kStepsBeforeSleep = 50;

// The walk up the parents ends only at the body's node, so that must be the collider's own node or
// one above it.
void AddSphere(BodyState& body, SphereCollider& collider) {
    Vector3 center = collider.Center();
    for (const Node* node = &collider.GetNode(); node != &body.Source->GetNode(); node = node->Parent()) {
        center = Pose::InParent(*node) * center;
    }
    Vector3 min = center - collider.Radius(), max = center + collider.Radius();
    // The first sphere sets the box alone: merging in the default box would stretch it to wherever
    // that one lies.
    if (!body.Spheres.empty()) {
        min = glm::min(min, body.Box.Min());
        max = glm::max(max, body.Box.Max());
    }
    body.Box = {(min + max) * 0.5f, max - min};
    body.Reach = std::max(body.Reach, glm::length(center) + collider.Radius());

    // The fifth sphere gets lane 4 % 4 = 0 and so opens a second group.
    const int lane = static_cast<int>(body.Spheres.size()) % kLanes;
    if (lane == 0) body.SpheresInLanes.emplace_back();
    body.SpheresInLanes.back().Center.Set(lane, center);
    body.SpheresInLanes.back().Radius[lane] = collider.Radius();
    body.Spheres.push_back({center, collider.Radius(), &collider});
}

// Compares a point on each axis, as far out as the body reaches, so that turning counts as well as
// drifting. Slow drift adds up, because StillSince stays put while the still steps are counted.
bool IsStill(const BodyState& body) {
    return std::ranges::all_of(std::array{kRight, kUp, kForward}, [&](Vector3 axis) {
        return glm::distance(body.World * (axis * body.Reach), body.StillSince * (axis * body.Reach)) < kStillWithin;
    });
}

// Returns whether the node was moved or put on another layer since the state was last in step with it.
template <class State>
bool ReadPlace(State& state) {
    const Node& node = state.Source->GetNode();
    const Pose pose = Pose::InWorld(node);
    const bool changed = pose != state.World || node.Layer() != state.Layer;
    state.World = pose;
    state.Layer = node.Layer();
    return changed;
}

}  // namespace

// The new states have no velocity or place yet; ReadNodes fills them in at the next Step.
// _overlaps is kept, so a body that is still inside a trigger does not enter it again.
void Simulation::Rebuild(std::span<RigidBody* const> bodies, std::span<Collider* const> colliders) {
    _bodies.clear();
    _scenery.clear();
    for (RigidBody* body : bodies) _bodies.push_back({.Source = body});
    for (Collider* collider : colliders) {
        auto* sphere = collider->IsTrigger ? nullptr : dynamic_cast<SphereCollider*>(collider);
        RigidBody* body = collider->GetNode().GetInParents<RigidBody>();
        // A collider without a body, or with one that is not in the list, becomes scenery,
        // triggers included.
        const auto owner = std::ranges::find(_bodies, body, &BodyState::Source);
        if (owner == _bodies.end()) {
            _scenery.push_back({.Source = collider, .Box = collider->LocalBounds()});
        } else if (sphere) {
            AddSphere(*owner, *sphere);
        } else {
            LogError("The body \"{}\" has a collider that is not a solid sphere", body->GetNode().Name());
        }
    }
    _finder.Reset(_bodies, _scenery.size());
    WakeUp();
}

std::vector<TriggerEntry> Simulation::Step(const Physics& physics) {
    std::vector<TriggerEntry> entered;
    // Comes before the test for rest, since this is what notices a moved node and resets the
    // count.
    ReadNodes();
    if (_bodies.empty() || _stillSteps >= kStepsBeforeSleep) return entered;

    // A new reference pose is taken only when the count starts over. After 50 still steps in a row
    // the next call returns early.
    if (_stillSteps == 0) {
        for (BodyState& body : _bodies) body.StillSince = body.World;
    }
    for (int substep = 0; substep < kSubsteps; ++substep) {
        // Contacts are sought again in each substep because the bodies have moved. NoteOverlaps
        // reads what this search found, so it has to follow it.
        const std::span contacts = _finder.Find(physics, _bodies, _scenery, kSubstepTime);
        NoteOverlaps(entered);
        _dynamics.Advance(_bodies, contacts, physics.Gravity(), kSubstepTime);
    }
    // A pair that neither substep saw is forgotten, so that coming back counts as entering again.
    std::erase_if(_overlaps, [](const Overlap& overlap) { return !overlap.Seen; });
    for (Overlap& overlap : _overlaps) overlap.Seen = false;

    WriteNodes();
    _stillSteps = std::ranges::all_of(_bodies, IsStill) ? _stillSteps + 1 : 0;
    return entered;
}

// Taking a body's pose from its node is what carries it along with a moving parent.
void Simulation::ReadNodes() {
    for (BodyState& body : _bodies) {
        if (ReadPlace(body)) WakeUp();
        body.Velocity = body.Source->_velocity;
        body.AngularVelocity = body.Source->_angularVelocity;
    }
    for (SceneryState& scenery : _scenery) {
        if (ReadPlace(scenery)) WakeUp();
        scenery.WorldBox = scenery.Source->WorldBounds();
    }
}

void Simulation::WriteNodes() {
    for (BodyState& body : _bodies) {
        RigidBody& source = *body.Source;
        Node& node = source.GetNode();
        // Must be taken before the node is written, while it still holds the old pose. An
        // unrotated body that went from x = 2 to x = 3 gets -1 in x.
        source._stepBack = body.World.Inverse() * Pose::InWorld(node);
        source._velocity = body.Velocity;
        source._angularVelocity = body.AngularVelocity;
        node.SetPosition(body.World.Position);
        node.SetRotation(body.World.Rotation);
        // The way through the parent's space rounds, and that must not look like a move.
        body.World = Pose::InWorld(node);
    }
}

void Simulation::NoteOverlaps(std::vector<TriggerEntry>& entered) {
    for (const TriggerEntry& entry : _finder.Overlaps()) {
        // Pairs go by body and trigger, not by sphere, so a body of several spheres enters a
        // trigger once.
        const auto known = std::ranges::find_if(_overlaps, [&](const Overlap& overlap) {
            return overlap.Body.Get() == entry.Body && overlap.Trigger.Get() == entry.Trigger;
        });
        if (known != _overlaps.end()) {
            known->Seen = true;
        } else {
            _overlaps.push_back({entry.Body, entry.Trigger});
            entered.push_back(entry);
        }
    }
}

}  // namespace halvane::engine
