// The effect "RingEffect": two circles that swell and fade one after the other, in a shower of sparks.
#pragma once

#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "ui/effects/effect_view.h"

namespace halvane::belvex {

class RingEffect final : public EffectView {
public:
    struct Ripple {
        engine::SpriteRenderer* Sprite = nullptr;
        Vector3 StartScale{1};
        Vector3 EndScale{1};
        float ScaleDuration = 0;  // seconds
        float Delay = 0;          // seconds
    };

    Ripple Ring1;
    Ripple Ring2;
    engine::ParticleSystem* ParticleSystem = nullptr;

    void Link(Contexts& contexts, GameEntity& entity) override;

private:
    void OnCreate() override;
    engine::Sequence Play(const Ripple& ripple, Color color);

    engine::SequenceSlot _ring1;
    engine::SequenceSlot _ring2;
};

}  // namespace halvane::belvex
