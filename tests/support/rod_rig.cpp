/*
 * Builds a level's physical parts straight in the engine's scene and moves them one fixed step at
 * a time. The constructor sets up rod, floor and rings; each `Step` then turns the rod and runs
 * the engine, which calls back into the rings as they touch triggers. Those callbacks set the
 * flags that `SolvedCount` and the tests read.
 */
#include "support/rod_rig.h"

#include "engine/core/clock.h"
#include "engine/engine.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene.h"

namespace halvane::test {

void RodRig::Ring::FixedUpdate() {
    if (!IsOffTheRod) Parts.LimitSpeed();
}

void RodRig::Ring::OnTriggerEnter(engine::Collider& other) {
    if (other.GetNode().Tag() == belvex::kFunnelTag) IsSolved = true;
    // The funnel and the rod's trigger are told apart by tag, and only the latter goes on to
    // release the ring.
    if (other.GetNode().Tag() != belvex::kRodTag) return;
    IsOffTheRod = true;
    GetNode().SetLayer(belvex::kFreeRingLayer);
    // Leaving the parent stops the rod's turns from carrying the ring along; keeping the world
    // pose stops it from jumping as it leaves.
    GetNode().SetParent(nullptr, engine::Node::Keep::World);
}

RodRig::RodRig(belvex::LevelDataContainer level)
    : _level(std::move(level)),
      _rod(engine::Scene::Instance().CreateNode("Rod")),
      _rodParts(belvex::RodPhysics::AddTo(_rod)) {
    engine::Physics::Instance().SetGravity(belvex::kGravity);
    // Read from `_level` from here on, since the parameter has been moved from.
    _rodParts.SetTube(_level.TubePoints, _level.TubeRadius);
    _rodParts.SetStopper(_level.StopperPosition, _level.StopperRadius);
    _rodParts.SetEndPoint(_level.EndPointPosition);
    belvex::FloorPhysics::AddTo(_rod.GetScene().CreateNode("Floor")).Place(belvex::FieldSize(_level.Size));

    for (const belvex::RingData& data : _level.Rings) {
        // As a child of the rod, the ring takes its position in the rod's space, which is how the
        // level data gives it.
        engine::Node& node = _rod.AddChild("Ring");
        node.SetLayer(belvex::kRingOnRodLayer);
        Ring& ring = *_rings.emplace_back(&node.Add<Ring>());
        ring.Parts = belvex::RingPhysics::AddTo(node);
        ring.Parts.SetShape(data.Normal, data.RadiusBig, data.RadiusSmall);
        ring.Parts.SetPosition(data.Position);
    }
}

int RodRig::SolvedCount() const {
    return static_cast<int>(std::ranges::count(_rings, true, &Ring::IsSolved));
}

void RodRig::CloseEnd() {
    const auto& points = _level.TubePoints;
    // The direction of the last stretch, so the tube needs at least two points.
    const Vector3 onward = Normalized(points.back() - points[points.size() - 2]);
    const float gap = glm::distance(points.front(), _level.StopperPosition);
    const belvex::RodPhysics second = belvex::RodPhysics::AddTo(_rod.AddChild("Second stopper"));
    second.SetStopper(points.back() + onward * gap, _level.StopperRadius);
    // With both end triggers off, no ring counts as having left the rod when it reaches the closed
    // end.
    second.BoxColliderEnd->SetBehaviourEnabled(false);
    _rodParts.BoxColliderEnd->SetBehaviourEnabled(false);
}

void RodRig::Step(float angle) {
    _angle = angle;
    _rod.SetRotation(AngleAxis(angle, kForward));
    engine::Engine::Instance().Step(engine::Clock::kFixedDeltaTime);
}

bool RodRig::IsThreaded(const Ring& ring) const {
    // In the ring's own space its plane is z = 0 and its middle the origin, so threading means
    // that the line crosses z = 0 close enough to the origin.
    const engine::Pose toRing = engine::Pose::InWorld(ring.GetNode()).Inverse() * engine::Pose::InWorld(_rod);
    const float opening = ring.Parts.RingCollider->BigRadius - ring.Parts.RingCollider->SmallRadius;
    const auto& points = _level.TubePoints;
    // The line runs on into the stoppers, over which a ring can lean.
    const std::size_t last = points.size() - 1;
    Vector3 from = toRing * _level.StopperPosition;
    for (std::size_t i = 0; i <= last + 1; ++i) {
        // One round more than there are points: the last one adds a stretch of length 1 straight
        // on from the tip.
        const Vector3 to =
            toRing * (i <= last ? points[i] : points[last] + Normalized(points[last] - points[last - 1]));
        const bool crossesPlane = (from.z < 0) != (to.z < 0);
        // From z = -1 to z = 3 the crossing lies at -1 / -4 = 0.25 of the way. The signs differ,
        // so the divisor is never zero.
        if (crossesPlane && glm::length(LerpUnclamped(from, to, from.z / (from.z - to.z))) < opening) return true;
        from = to;
    }
    return false;
}

belvex::LevelDataContainer BentRod(int ringCount) {
    constexpr float kSpacing = 0.35f;
    belvex::LevelDataContainer level{.StopperRadius = 0.9f, .TubeRadius = 0.35f, .Size = 20};
    Vector3 point{-7, -5, 0}, heading = AngleAxis(80, kForward) * kRight;
    level.StopperPosition = point - heading * 0.7f;
    // As (points, degrees turned at each).
    for (const auto& [count, turn] : {std::pair{24, 0.f}, {24, -7.f}, {18, 0.f}, {18, 9.f}, {24, 0.f}}) {
        for (int i = 0; i < count; ++i) {
            const std::size_t index = level.TubePoints.size();
            // Rings sit on every second point from index 2 on, 0.7 apart. The 108 points have room
            // for 53, so a higher count still gives 53.
            if (index > 0 && index % 2 == 0 && std::ssize(level.Rings) < ringCount) {
                level.Rings.push_back({point, heading, 1.1f, 0.25f});
            }
            level.TubePoints.push_back(point);
            // Turned after the point is stored, so the heading goes from 80 degrees to 80 - 24 * 7
            // = -88 and back up to -88 + 18 * 9 = 74.
            heading = AngleAxis(turn, kForward) * heading;
            point += heading * kSpacing;
        }
    }
    level.EndPointPosition = point + heading * 0.5f;
    return level;
}

}  // namespace halvane::test
