// The view of a one-shot effect: takes its place from its entity, and ends the entity after a fixed time.
#pragma once

#include "engine/tween/tween.h"
#include "ui/views/engine_view.h"

namespace halvane {

class EffectView : public EngineView {
public:
    float Duration = 1;  // seconds of scaled time from Link on

    void Link(Contexts& contexts, GameEntity& entity) override;
    void OnDestroyed(GameEntity& entity) override;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    // As the template set them.
    Vector3 _initialPosition{};
    Quaternion _initialRotation = kNoRotation;
    Vector3 _initialScale{1};

    engine::TweenSlot _destroyTween;
};

}  // namespace halvane
