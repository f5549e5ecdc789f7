#include "engine/physics/contact_finder.h"

#include "engine/physics/physics.h"

namespace halvane::engine {
namespace {

// Shapes this close count as touching even when they are not closing in, which keeps resting contacts alive.
constexpr float kTouchingGap = 0.01f;
// How much farther than needed the scenery is searched, so that the answer serves for the next steps too.
constexpr float kSearchAhead = 0.2f;
// Within this distance of a probe the surface is taken to be flat.
constexpr float kFlatWithin = 0.015f;

std::uint64_t KeyOf(std::uint64_t body, std::uint64_t other, std::uint64_t sphere, std::uint64_t otherSphere) {
    return body << 48 | other << 32 | sphere << 16 | otherSphere;
}

// A body as it lies and moves in the space of something else, relative to that thing.
struct Approach {
    Approach(const BodyState& body, const Pose& space, float duration) {
        const Pose toSpace = space.Inverse(), pose = toSpace * body.World;
        Position = pose.Position;
        Turn = glm::mat3_cast(pose.Rotation);
        Spin = toSpace.Rotation * body.AngularVelocity * duration;
        Shift = toSpace.Rotation * body.Velocity * duration - glm::cross(Spin, Place(body.Source->CenterOfMass));
    }

    void SubtractMotionOf(const BodyState& owner, float duration) {
        const Quaternion toSpace = glm::conjugate(owner.World.Rotation);
        const Vector3 spin = toSpace * owner.AngularVelocity * duration;
        Shift -= toSpace * owner.Velocity * duration - glm::cross(spin, owner.Source->CenterOfMass);
        Spin -= spin;
    }

    Vector3 Place(Vector3 local) const { return Position + Turn * local; }
    Vector3 TravelAt(Vector3 point) const { return Shift + glm::cross(Spin, point); }

    // Whether one box can come to touch another that is in this space. It errs towards yes.
    bool CanReach(const BodyState& body, const Bounds& box) const {
        Vector3 reach = box.Size * 0.5f + glm::abs(TravelAt(Position)) + glm::length(Spin) * body.Reach + kTouchingGap;
        for (int axis = 0; axis < 3; ++axis) reach += glm::abs(Turn[axis]) * (body.Box.Size[axis] * 0.5f);
        return glm::all(glm::lessThanEqual(glm::abs(Place(body.Box.Center) - box.Center), reach));
    }

    Vector3 Position;
    glm::mat3 Turn;
    // Over the coming step, for the point that is now at the origin.
    Vector3 Spin, Shift;
};

// A gap that will close within the step is a contact already, so that nothing is fast enough to pass through.
bool Matters(float gap, Vector3 normal, Vector3 travel) {
    return gap + std::min(glm::dot(travel, normal), 0.0f) <= kTouchingGap;
}

}  // namespace

void ContactFinder::Reset(std::span<const BodyState> bodies, std::size_t sceneryCount) {
    _contacts.clear();
    _probes.clear();
    for (const BodyState& body : bodies) _probes.emplace_back(body.Spheres.size() * sceneryCount);
}

std::span<Contact> ContactFinder::Find(const Physics& physics, std::span<const BodyState> bodies,
                                       std::span<const SceneryState> scenery, float duration) {
    _bodies = bodies;
    _duration = duration;
    _formerContacts.swap(_contacts);
    _nextFormer = 0;
    _contacts.clear();
    _overlaps.clear();
    for (int index = 0; index < std::ssize(bodies); ++index) {
        const int layer = bodies[index].Layer;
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
    const float reach = body.Reach + other.Reach + kTouchingGap + glm::distance(body.Velocity, other.Velocity) * _duration;
    if (glm::distance(body.World.Position, other.World.Position) > reach) return;
    Approach approach(body, other.World, _duration);
    approach.SubtractMotionOf(other, _duration);
    if (!approach.CanReach(body, other.Box)) return;

    for (std::size_t i = 0; i < body.Spheres.size(); ++i) {
        const BodySphere& sphere = body.Spheres[i];
        const Vector3 center = approach.Place(sphere.Center), travel = approach.TravelAt(center);
        const Vector3 beyondBox = glm::abs(center - other.Box.Center) - other.Box.Size * 0.5f - glm::abs(travel);
        if (std::max({beyondBox.x, beyondBox.y, beyondBox.z}) > sphere.Radius + kTouchingGap) continue;

        const float sphereReach = sphere.Radius + kTouchingGap + glm::length(travel);
        for (std::size_t group = 0; group < other.SpheresInLanes.size(); ++group) {
            const VectorLanes offsets = Spread(center) - other.SpheresInLanes[group].Center;
            const Lanes limits = other.SpheresInLanes[group].Radius + sphereReach;
            const LaneMask near = Dot(offsets, offsets) <= limits * limits;
            if (!Any(near)) continue;

            for (int lane = 0; lane < kLanes; ++lane) {
                if (!near[lane]) continue;
                const std::size_t j = group * kLanes + lane;
                const float length = glm::length(offsets.Get(lane));
                const Vector3 normal = length > 0 ? offsets.Get(lane) / length : kUp;
                const float gap = length - sphere.Radius - other.Spheres[j].Radius;
                if (!Matters(gap, normal, travel)) continue;
                Add({.Key = KeyOf(index, otherIndex, i, j),
                     .Body = index,
                     .Other = otherIndex,
                     .Point = other.World * (center - normal * sphere.Radius),
                     .Normal = other.World.Rotation * normal,
                     .Distance = gap},
                    *sphere.Source, *other.Spheres[j].Source);
            }
        }
    }
}

void ContactFinder::FindWithScenery(int index, int sceneryIndex, const SceneryState& scenery) {
    const BodyState& body = _bodies[index];
    const Approach approach(body, scenery.World, _duration);
    if (!approach.CanReach(body, scenery.Box)) return;

    for (std::size_t i = 0; i < body.Spheres.size(); ++i) {
        const BodySphere& sphere = body.Spheres[i];
        const Vector3 center = approach.Place(sphere.Center), travel = approach.TravelAt(center);
        const float reach = sphere.Radius + kTouchingGap + glm::length(travel);
        Probe& probe = _probes[index][sceneryIndex * body.Spheres.size() + i];
        const float moved = glm::distance(center, probe.Center);
        if (moved + reach < probe.Clearance) continue;

        // The last answer will do while the sphere has hardly moved, or cannot have touched anything yet.
        if (!probe.Normal || moved > std::max(kFlatWithin, probe.Clearance - sphere.Radius)) {
            const auto surface = scenery.Source->DistanceTo(center, reach + kSearchAhead);
            probe = surface ? Probe{center, surface->Distance, surface->Normal} : Probe{center, reach + kSearchAhead};
            if (!surface) continue;
        }
        const Vector3 normal = *probe.Normal;
        const float gap = probe.Clearance + glm::dot(center - probe.Center, normal) - sphere.Radius;
        if (scenery.Source->IsTrigger) {
            if (gap > 0) continue;
            _overlaps.push_back({body.Source, sphere.Source, scenery.Source});
            return;
        }
        if (!Matters(gap, normal, travel)) continue;
        Add({.Key = KeyOf(index, _bodies.size() + sceneryIndex, i, 0),
             .Body = index,
             .Point = scenery.World * (center - normal * sphere.Radius),
             .Normal = scenery.World.Rotation * normal,
             .Distance = gap},
            *sphere.Source, *scenery.Source);
    }
}

void ContactFinder::Add(Contact contact, const Collider& own, const Collider& other) {
    contact.Material = {own.Material.Friction * other.Material.Friction,
                        own.Material.Bounciness * other.Material.Bounciness};
    contact.Impulse = FormerImpulse(contact.Key);
    _contacts.push_back(contact);
}

// Keys are asked for in rising order.
float ContactFinder::FormerImpulse(std::uint64_t key) {
    while (_nextFormer < _formerContacts.size() && _formerContacts[_nextFormer].Key < key) ++_nextFormer;
    const bool known = _nextFormer < _formerContacts.size() && _formerContacts[_nextFormer].Key == key;
    return known ? _formerContacts[_nextFormer].Impulse : 0;
}

}  // namespace halvane::engine
