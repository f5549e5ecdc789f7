/*
 * Turns the running game's shared context into plain values for the players. `LookAtRod` and
 * `Look` count on the rod entity and the ring views being there, so `IsRodInPlace` has to hold
 * first.
 */
#include "support/player/sight.h"

#include "contexts/contexts.h"
#include "engine/physics/physics.h"
#include "games/belvex/physics/physical_setup.h"
#include "ui/views/engine_view.h"

namespace halvane::test {
namespace {

GameContext& Game() {
    return Contexts::sharedInstance().game;
}

}  // namespace

bool IsRodInPlace() {
    const GameEntity* const rod = Game().belvexRodEntity();
    return rod && rod->hasView() && engine::Physics::Instance().IsSimulating();
}

RodSight LookAtRod() {
    RodSight rod{.FloorHeight = 1 - belvex::FieldSize(Game().levelBounds().Value.Size.x)};
    // Building a `Vector2` from each point drops its z, as the players reckon in the plane.
    for (const Vector3 point : Game().belvexRodEntity()->belvexRodPoints().Points) rod.Points.emplace_back(point);
    return rod;
}

Sight Look() {
    Sight sight{.Angle = Game().belvexRotation().Value};
    for (const GameEntity& ring : Game().GetGroup(GameMatcher::BelvexRingPosition()).GetEntities()) {
        if (!ring.isBelvexOffTheRod()) sight.Rings.emplace_back(ring.view().Value->GetNode().LocalPosition());
    }
    return sight;
}

}  // namespace halvane::test
