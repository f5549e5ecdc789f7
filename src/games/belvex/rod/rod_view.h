// The bent rod with its stopper. It slides in from the right, turns with the dial and leaves to the left.
#pragma once

#include "engine/render/mesh_renderer.h"
#include "engine/tween/tween.h"
#include "games/belvex/physics/physical_setup.h"
#include "ui/views/engine_view.h"

namespace halvane::belvex {

class RodView final : public EngineView,
                      public IBelvexRodPointsListener,
                      public IBelvexAnyRotationListener,
                      public IBelvexStopperListener,
                      public IAnyLevelCompleteListener,
                      public IBelvexRodEndPointListener {
public:
    engine::MeshRenderer* MeshFilter = nullptr;
    engine::MeshRenderer* Tip = nullptr;  // rounds off the open end, for the eye only
    RodPhysics Colliders;

    void Link(Contexts& contexts, GameEntity& entity) override;
    void OnDestroyed(GameEntity& entity) override;

    void OnBelvexRodPoints(GameEntity& entity, float radius, const std::vector<Vector3>& points) override;
    // The angle is applied in Update, once a frame.
    void OnBelvexAnyRotation(GameEntity&, float) override {}
    void OnBelvexStopper(GameEntity& entity, const Vector3& position, float radius) override;
    void OnAnyLevelComplete(GameEntity& entity) override;
    void OnBelvexRodEndPoint(GameEntity& entity, const Vector3& value) override;

private:
    void Update() override;
    void SlideIn();

    engine::TweenSlot _slide;
};

}  // namespace halvane::belvex
