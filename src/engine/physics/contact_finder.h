// Finds where the bodies touch each other, the scenery and the triggers.
//
// Bullet's own collision detection would keep a pair and a manifold for every two spheres and walk the triangles anew
// for each. Knowing that every body is a cluster of spheres does the same work in a fraction of the time.
#pragma once

#include <span>

#include "engine/physics/simulation_state.h"

namespace halvane::engine {

class Physics;

class ContactFinder {
public:
    // Forgets what it knew of the former shapes.
    void Reset(std::span<const BodyState> bodies, std::size_t sceneryCount);

    // The contacts that can matter within `duration`, each with the impulse that it had the last time.
    std::span<Contact> Find(const Physics& physics, std::span<const BodyState> bodies,
                            std::span<const SceneryState> scenery, float duration);
    // The bodies that were inside a trigger at the last Find.
    std::span<const TriggerEntry> Overlaps() const { return _overlaps; }

private:
    // What the last search around one sphere found, in the scenery's space.
    struct Probe {
        Vector3 Center{};
        float Clearance = -1;  // no surface is nearer to the centre
        std::optional<Vector3> Normal;
    };

    void FindWithBody(int index, int otherIndex);
    void FindWithScenery(int index, int sceneryIndex, const SceneryState& scenery);
    void Add(Contact contact, const Collider& own, const Collider& other);
    float FormerImpulse(std::uint64_t key);

    std::span<const BodyState> _bodies;
    float _duration = 0;
    std::vector<Contact> _contacts;  // in the order of their keys
    std::vector<Contact> _formerContacts;
    std::size_t _nextFormer = 0;
    std::vector<TriggerEntry> _overlaps;
    std::vector<std::vector<Probe>> _probes;  // for each body, by scenery and then by sphere
};

}  // namespace halvane::engine
