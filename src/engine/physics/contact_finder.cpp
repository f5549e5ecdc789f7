/*
 * Turns the poses and velocities of the bodies into the contacts and trigger overlaps of one step.
 * Find sets the last contacts aside and visits the pairs in rising key order, which lets
 * FormerImpulse walk the old list just once. A pair must pass cheap distance and box tests before
 * its spheres are compared. Answers from the scenery are kept in one probe per sphere and
 * collider, so Reset has to run whenever the bodies, their spheres or the scenery change.
 */
#include "engine/physics/contact_finder.h"

#include "engine/physics/approach.h"
#include "engine/physics/physics.h"

namespace halvane::engine {
namespace {

// Shapes this close count as touching even when they are not closing in, which keeps resting contacts alive.
constexpr float kTouchingGap = 0.01f;
// How much farther than needed the scenery is searched, so that the answer serves for the next steps too.
constexpr float kSearchAhead = 0.2f;
// Within this distance of a probe the surface is taken to be flat.
constexpr float kFlatWithin = 0.015f;
// Bodies that lie face to face touch in dozens of places, of which a few bear all the load. Besides those that bore
// some the last time, only this many are solved, which is both faster and steadier.
constexpr std::size_t kNewTouchesPerPair = 2;

// Sixteen bits for each index, the most significant first, so keys sort by body, then other, then
// sphere. Each index must stay below 65536, or it would run into its neighbour's bits.
std::uint64_t KeyOf(std::uint64_t body, std::uint64_t other, std::uint64_t sphere, std::uint64_t otherSphere) {
    return body << 48 | other << 32 | sphere << 16 | otherSphere;
}

// A gap that will close within the step is a contact already, so that nothing is fast enough to pass through.
float ComingGap(float gap, Vector3 normal, Vector3 travel) {
    // Only closing motion counts: a gap of 0.05 with a travel of 0.08 against the normal gives
    // -0.03, while a shape moving away keeps its gap of 0.05.
    return gap + std::min(glm::dot(travel, normal), 0.0f);
}

PhysicsMaterial Combine(const Collider& first, const Collider& second) {
    return {first.Material.Friction * second.Material.Friction, first.Material.Bounciness * second.Material.Bounciness};
}

}  // namespace

void ContactFinder::Reset(std::span<const BodyState> bodies, std::size_t sceneryCount) {
    _contacts.clear();
    _probes.clear();
    // A fresh probe has no normal and a clearance of -1, so its first use is bound to search.
    for (const BodyState& body : bodies) _probes.emplace_back(body.Spheres.size() * sceneryCount);
}

std::span<Contact> ContactFinder::Find(const Physics& physics, std::span<const BodyState> bodies,
                                       std::span<const SceneryState> scenery, float duration) {
    _bodies = bodies;
    _duration = duration;
    // The span returned by Find is writable, so impulses stored through it after the last call are
    // read here as the former ones.
    _formerContacts.swap(_contacts);
    _nextFormer = 0;
    _contacts.clear();
    _overlaps.clear();
    for (int index = 0; index < std::ssize(bodies); ++index) {
        const int layer = bodies[index].Layer;
        // Starting after `index` visits each pair once, with the lower index as the contact's
        // Body.
        for (int other = index + 1; other < std::ssize(bodies); ++other) {
            if (physics.LayersCollide(layer, bodies[other].Layer)) FindWithBody(index, other);
        }
        for (int other = 0; other < std::ssize(scenery); ++other) {
            if (physics.LayersCollide(layer, scenery[other].Layer)) FindWithScenery(index, other, scenery[other]);
        }
    }
    return _contacts;
}

void ContactFinder::FindWithBody(int index, int otherIndex) {
    const BodyState &body = _bodies[index], &other = _bodies[otherIndex];
    const float reach =
        body.Reach + other.Reach + kTouchingGap + glm::distance(body.Velocity, other.Velocity) * _duration;
    if (glm::distance(body.World.Position, other.World.Position) > reach) return;
    // From here on the work is done in the other body's space, where its box and spheres can be
    // used as they are stored.
    Approach approach(body, other.World, _duration);
    approach.SubtractMotionOf(other, _duration);
    if (!approach.CanReach(body, other.Box, kTouchingGap)) return;

    _touches.clear();
    for (std::size_t i = 0; i < body.Spheres.size(); ++i) {
        const BodySphere& sphere = body.Spheres[i];
        const Vector3 center = approach.Place(sphere.Center);
        FindTouches(i, {center, sphere.Radius}, approach.TravelAt(center), other);
    }

    std::array<float, kNewTouchesPerPair> nearestNew;  // in rising order
    nearestNew.fill(std::numeric_limits<float>::max());
    for (Touch& touch : _touches) {
        touch.Impulse = FormerImpulse(KeyOf(index, otherIndex, touch.Sphere, touch.OtherSphere));
        if (touch.Impulse > 0) continue;
        float gap = touch.ComingGap;
        // Insertion into a short sorted list: the smaller gap stays and the larger one moves on.
        // New gaps of 0.004, 0.002 and 0.003 leave {0.002, 0.003}, so the touch at 0.004 is
        // dropped below.
        for (float& kept : nearestNew) {
            if (gap < kept) std::swap(gap, kept);
        }
    }
    for (const Touch& touch : _touches) {
        // Touches that carried load are kept regardless of their gap. New ones that tie with the
        // last kept gap all pass, so there can be more than two.
        if (touch.Impulse <= 0 && touch.ComingGap > nearestNew.back()) continue;
        const BodySphere &sphere = body.Spheres[touch.Sphere], &otherSphere = other.Spheres[touch.OtherSphere];
        // The point lies on this body's sphere and is turned back into world space. Distance is
        // the present gap; the coming gap only decided whether the touch counts.
        _contacts.push_back({.Key = KeyOf(index, otherIndex, touch.Sphere, touch.OtherSphere),
                             .Body = index,
                             .Other = otherIndex,
                             .Point = other.World * (approach.Place(sphere.Center) - touch.Normal * sphere.Radius),
                             .Normal = other.World.Rotation * touch.Normal,
                             .Distance = touch.Gap,
                             .Material = Combine(*sphere.Source, *otherSphere.Source),
                             .Impulse = touch.Impulse});
    }
}

void ContactFinder::FindTouches(std::size_t index, const BodySphere& sphere, Vector3 travel, const BodyState& other) {
    // The box is widened on each axis by the travel, so a fast sphere is not dismissed because it
    // is still outside.
    const Vector3 beyondBox = glm::abs(sphere.Center - other.Box.Center) - other.Box.Size * 0.5f - glm::abs(travel);
    if (std::max({beyondBox.x, beyondBox.y, beyondBox.z}) > sphere.Radius + kTouchingGap) return;

    const float reach = sphere.Radius + kTouchingGap + glm::length(travel);
    for (std::size_t group = 0; group < other.SpheresInLanes.size(); ++group) {
        const SphereLanes& others = other.SpheresInLanes[group];
        const VectorLanes offsets = Spread(sphere.Center) - others.Center;
        // Squared lengths are compared four at a time, which leaves the square root to the few
        // lanes that pass.
        const LaneMask near = Dot(offsets, offsets) <= (others.Radius + reach) * (others.Radius + reach);
        if (!Any(near)) continue;

        for (int lane = 0; lane < kLanes; ++lane) {
            if (!near[lane]) continue;
            const float length = glm::length(offsets.Get(lane));
            // Points from the other sphere to this one. When the centres coincide there is no
            // direction, so up is used.
            const Vector3 normal = length > 0 ? offsets.Get(lane) / length : kUp;
            const float gap = length - sphere.Radius - others.Radius[lane];
            const float comingGap = ComingGap(gap, normal, travel);
            if (comingGap <= kTouchingGap) _touches.push_back({index, group * kLanes + lane, normal, gap, comingGap});
        }
    }
}

void ContactFinder::FindWithScenery(int index, int sceneryIndex, const SceneryState& scenery) {
    const BodyState& body = _bodies[index];
    // Spin counts as speed at the distance Reach: 2 radians per second at a reach of 0.5 adds 1.
    const float speed = glm::length(body.Velocity) + glm::length(body.AngularVelocity) * body.Reach;
    const Vector3 beyondBox = glm::abs(body.World.Position - scenery.WorldBox.Center) - scenery.WorldBox.Size * 0.5f;
    if (std::max({beyondBox.x, beyondBox.y, beyondBox.z}) > body.Reach + kTouchingGap + speed * _duration) return;
    const Approach approach(body, scenery.World, _duration);
    if (!approach.CanReach(body, scenery.Box, kTouchingGap)) return;

    for (std::size_t i = 0; i < body.Spheres.size(); ++i) {
        const BodySphere& sphere = body.Spheres[i];
        const Vector3 center = approach.Place(sphere.Center), travel = approach.TravelAt(center);
        const float reach = sphere.Radius + kTouchingGap + glm::length(travel);
        Probe& probe = _probes[index][sceneryIndex * body.Spheres.size() + i];
        const float moved = glm::distance(center, probe.Center);
        // The old clearance shrinks at most by the distance moved. If a search found nothing
        // within 0.7 and the reach is 0.5, the sphere is skipped until it has moved 0.2.
        if (moved + reach < probe.Clearance) continue;

        // The last answer will do while the sphere has hardly moved, or cannot have touched anything yet.
        if (!probe.Normal || moved > std::max(kFlatWithin, probe.Clearance - sphere.Radius)) {
            // An old answer serves until the centre has moved farther than the old gap, or 0.015
            // if that is more. With clearance 0.8 and radius 0.5 that is 0.3, before which the
            // sphere cannot have touched the surface.
            const auto surface = scenery.Source->DistanceTo(center, reach + kSearchAhead);
            // When nothing is found, the searched distance itself becomes the clearance, and the
            // missing normal forces a search once the sphere leaves that range.
            probe = surface ? Probe{center, surface->Distance, surface->Normal} : Probe{center, reach + kSearchAhead};
            if (!surface) continue;
        }
        const Vector3 normal = *probe.Normal;
        // Treats the surface as a plane through the last answer: clearance 0.6, a move of 0.01
        // towards it and radius 0.5 give a gap of 0.09.
        const float gap = probe.Clearance + glm::dot(center - probe.Center, normal) - sphere.Radius;
        if (scenery.Source->IsTrigger) {
            // Triggers need a real overlap, not a coming one. Returning at the first sphere inside
            // gives one entry for each body and trigger.
            if (gap > 0) continue;
            _overlaps.push_back({body.Source, sphere.Source, scenery.Source});
            return;
        }
        if (ComingGap(gap, normal, travel) > kTouchingGap) continue;
        // Scenery is numbered after the bodies, so its keys follow those of all body pairs: with 3
        // bodies, collider 1 counts as 4.
        const std::uint64_t key = KeyOf(index, _bodies.size() + sceneryIndex, i, 0);
        _contacts.push_back({.Key = key,
                             .Body = index,
                             .Point = scenery.World * (center - normal * sphere.Radius),
                             .Normal = scenery.World.Rotation * normal,
                             .Distance = gap,
                             .Material = Combine(*sphere.Source, *scenery.Source),
                             .Impulse = FormerImpulse(key)});
    }
}

// Keys are asked for in rising order.
float ContactFinder::FormerImpulse(std::uint64_t key) {
    while (_nextFormer < _formerContacts.size() && _formerContacts[_nextFormer].Key < key) ++_nextFormer;
    // The position never moves back during a Find, so a key asked for out of order would be
    // missed. An unknown key gives 0, which marks the touch as new.
    const bool known = _nextFormer < _formerContacts.size() && _formerContacts[_nextFormer].Key == key;
    return known ? _formerContacts[_nextFormer].Impulse : 0;
}

}  // namespace halvane::engine
