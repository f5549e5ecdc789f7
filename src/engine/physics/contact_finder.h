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

    // Two spheres of two bodies, in the space of the other body.
    struct Touch {
        std::size_t Sphere = 0, OtherSphere = 0;
        Vector3 Normal{};
        float Gap = 0, ComingGap = 0;
        float Impulse = 0;
    };

    void FindWithBody(int index, int otherIndex);
    void FindWithScenery(int index, int sceneryIndex, const SceneryState& scenery);
    void FindTouches(std::size_t index, const BodySphere& sphere, Vector3 travel, const BodyState& other);
    float FormerImpulse(std::uint64_t key);

    std::span<const BodyState> _bodies;
    float _duration = 0;
    std::vector<Contact> _contacts;  // in the order of their keys
    std::vector<Contact> _formerContacts;
    std::size_t _nextFormer = 0;
    std::vector<Touch> _touches;  // of the pair at hand
    std::vector<TriggerEntry> _overlaps;
    std::vector<std::vector<Probe>> _probes;  // for each body, by scenery and then by sphere
};

}  // namespace halvane::engine
