#include "engine/physics/contact_finder.h"

#include "engine/physics/physics.h"

namespace halvane::engine {
namespace {

// Shapes this close count as touching even when they are not closing in, which keeps resting contacts alive.
constexpr float kTouchingGap = 0.02f;
// How much farther than needed the scenery is searched, so that the answer serves for the next steps too.
constexpr float kSearchAhead = 0.15f;

std::uint64_t KeyOf(std::uint64_t body, std::uint64_t other, std::uint64_t sphere, std::uint64_t otherSphere) {
    return body << 48 | other << 32 | sphere << 16 | otherSphere;
}

float SquaredLength(Vector3 vector) {
    return glm::dot(vector, vector);
}

bool IsNear(const Bounds& box, Vector3 point, float distance) {
    return SquaredLength(point - glm::clamp(point, box.Min(), box.Max())) <= distance * distance;
}

// The most that turning adds to the speed of any of its spheres.
float RimSpeed(const BodyState& body) {
    return glm::length(body.AngularVelocity) * body.Reach;
}

}  // namespace

void ContactFinder::Reset(std::span<const BodyState> bodies, std::size_t sceneryCount) {
    _contacts.clear();
    _clearances.clear();
    for (const BodyState& body : bodies) _clearances.emplace_back(body.Spheres.size() * sceneryCount);
}

std::span<Contact> ContactFinder::Find(const Physics& physics, std::span<const BodyState> bodies,
                                       std::span<const SceneryState> scenery, float duration) {
    _bodies = bodies;
    _duration = duration;
    _formerContacts.swap(_contacts);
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
    RecallImpulses();
    return _contacts;
}

void ContactFinder::FindWithBody(int index, int otherIndex) {
    const BodyState &body = _bodies[index], &other = _bodies[otherIndex];
    const float speed = glm::distance(body.Velocity, other.Velocity) + RimSpeed(body) + RimSpeed(other);
    const float margin = kTouchingGap + speed * _duration;
    if (glm::distance(body.World.Position, other.World.Position) > body.Reach + other.Reach + margin) return;

    const Pose toOther = other.World.Inverse() * body.World;
    const glm::mat3 turn = glm::mat3_cast(toOther.Rotation);
    for (std::size_t i = 0; i < body.Spheres.size(); ++i) {
        const BodySphere& sphere = body.Spheres[i];
        const Vector3 center = toOther.Position + turn * sphere.Center;
        if (!IsNear(other.Box, center, sphere.Radius + margin)) continue;

        for (std::size_t j = 0; j < other.Spheres.size(); ++j) {
            const BodySphere& otherSphere = other.Spheres[j];
            const Vector3 offset = center - otherSphere.Center;
            const float radii = sphere.Radius + otherSphere.Radius;
            if (SquaredLength(offset) > (radii + margin) * (radii + margin)) continue;

            const float length = glm::length(offset);
            const Vector3 normal = length > 0 ? offset / length : kUp;
            Offer({.Key = KeyOf(index, otherIndex, i, j),
                   .Body = index,
                   .Other = otherIndex,
                   .Point = other.World * (center - normal * sphere.Radius),
                   .Normal = other.World.Rotation * normal,
                   .Distance = length - radii},
                  *sphere.Source, *otherSphere.Source);
        }
    }
}

void ContactFinder::FindWithScenery(int index, int sceneryIndex, const SceneryState& scenery) {
    const BodyState& body = _bodies[index];
    const bool isTrigger = scenery.Source->IsTrigger;
    const float margin = isTrigger ? 0 : kTouchingGap + (glm::length(body.Velocity) + RimSpeed(body)) * _duration;
    const Pose toScenery = scenery.World.Inverse() * body.World;
    if (!IsNear(scenery.Box, toScenery.Position, body.Reach + margin)) return;

    const glm::mat3 turn = glm::mat3_cast(toScenery.Rotation);
    for (std::size_t i = 0; i < body.Spheres.size(); ++i) {
        const BodySphere& sphere = body.Spheres[i];
        const Vector3 center = toScenery.Position + turn * sphere.Center;
        const float reach = sphere.Radius + margin;
        Clearance& clearance = _clearances[index][sceneryIndex * body.Spheres.size() + i];
        if (glm::distance(center, clearance.Center) + reach < clearance.Radius) continue;

        const auto surface = scenery.Source->DistanceTo(center, reach + kSearchAhead);
        clearance = {center, surface ? surface->Distance : reach + kSearchAhead};
        if (clearance.Radius > reach) continue;
        if (isTrigger) {
            _overlaps.push_back({body.Source, sphere.Source, scenery.Source});
            return;
        }
        Offer({.Key = KeyOf(index, _bodies.size() + sceneryIndex, i, 0),
               .Body = index,
               .Point = scenery.World * (center - surface->Normal * sphere.Radius),
               .Normal = scenery.World.Rotation * surface->Normal,
               .Distance = surface->Distance - sphere.Radius},
              *sphere.Source, *scenery.Source);
    }
}

// A gap that will close within the step is a contact already, so that nothing is fast enough to pass through.
void ContactFinder::Offer(Contact contact, const Collider& own, const Collider& other) {
    if (contact.Distance > kTouchingGap) {
        Vector3 velocity = _bodies[contact.Body].VelocityAt(contact.Point);
        if (contact.Other != Contact::kScenery) velocity -= _bodies[contact.Other].VelocityAt(contact.Point);
        if (contact.Distance + glm::dot(velocity, contact.Normal) * _duration > kTouchingGap) return;
    }
    contact.Material = {own.Material.Friction * other.Material.Friction,
                        own.Material.Bounciness * other.Material.Bounciness};
    _contacts.push_back(contact);
}

void ContactFinder::RecallImpulses() {
    auto former = _formerContacts.begin();
    for (Contact& contact : _contacts) {
        while (former != _formerContacts.end() && former->Key < contact.Key) ++former;
        if (former != _formerContacts.end() && former->Key == contact.Key) contact.Impulse = former->Impulse;
    }
}

}  // namespace halvane::engine
