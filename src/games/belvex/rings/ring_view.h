// A ring: it rides on the rod, drops off the open end, and is solved in the hole or failed two seconds later.
#pragma once

#include "engine/tween/tween.h"
#include "games/belvex/physics/physical_setup.h"
#include "games/belvex/ring_visuals/ring_visual.h"
#include "ui/views/engine_view.h"

namespace halvane::belvex {

// Joins one ring's entity to a physics body and to a visual that depends on the chosen skin.
// Changes to the entity arrive through the listener callbacks: position, measurements, rotation
// and skin. Contact with other colliders arrives through OnTriggerEnter, and FixedUpdate is the
// view's own recurring step. The worn visual and the collision delay are private state, kept
// across those calls.
class RingView final : public EngineView,
                       public engine::ITriggerListener,
                       public IBelvexRingPositionListener,
                       public IBelvexRingDataListener,
                       public IBelvexAnyRotationListener,
                       public IBelvexRingIdListener,
                       public IAnySkinSelectedListener {
public:
    RingPhysics Body;

    void Link(Contexts& contexts, GameEntity& entity) override;
    void OnDestroyed(GameEntity& entity) override;

    void OnBelvexRingPosition(GameEntity& entity, const Vector3& value) override;
    void OnBelvexRingData(GameEntity& entity, const Vector3& normal, float radiusBig, float radiusSmall) override;
    void OnBelvexAnyRotation(GameEntity& entity, float value) override;
    // The empty body means that a new id alters nothing in this view.
    void OnBelvexRingId(GameEntity&, int) override {}
    void OnAnySkinSelected(GameEntity& entity, const std::string& type, const std::string& id) override;

    void OnTriggerEnter(engine::Collider& other) override;

private:
    void FixedUpdate() override;

    void Wear(const engine::Template& visual);
    void LeaveRod(GameEntity& ring);
    void EnterHole(GameEntity& ring);

    engine::TweenSlot _collisionDelayTween;
    Ref<RingVisual> _view;
};

}  // namespace halvane::belvex
