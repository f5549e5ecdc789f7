/*
 * Builds the template of the effect and plays it when an entity is linked. The circles are created
 * invisible; Link takes the entity's colour, or white if it has none, starts a sequence for each
 * circle and throws out 30 sparks at once.
 */
#include "games/belvex/rings/ring_effect.h"

#include "engine/scene/template.h"
#include "engine/tween/color_tweens.h"
#include "engine/tween/node_tweens.h"

namespace halvane::belvex {
namespace {

engine::SpriteRenderer* AddCircle(engine::Node& root, std::string name) {
    auto& circle = root.AddChild(std::move(name)).Add<engine::SpriteRenderer>();
    circle.Sprite = engine::LoadSprite("CircleOutline");
    return &circle;
}

void BuildRingEffect(engine::Node& root) {
    auto& effect = root.Add<RingEffect>();
    // Outlasts both ripples, the later of which ends after 0.15 + 0.6 = 0.75 seconds, and the
    // sparks, which live for 0.8 at most.
    effect.Duration = 1;
    effect.Ring1 = {.Sprite = AddCircle(root, "Ring1"), .EndScale = Vector3(4), .ScaleDuration = 0.6f};
    effect.Ring2 = {.Sprite = AddCircle(root, "Ring2"), .EndScale = Vector3(3), .ScaleDuration = 0.6f, .Delay = 0.15f};

    auto& sparks = *(effect.ParticleSystem = &root.Add<engine::ParticleSystem>());
    sparks.Sprite = engine::LoadSprite("Sparkle");
    sparks.StartColor = Color::Hex(0xFFC93F);
    sparks.Lifetime = {0.4f, 0.8f};
    sparks.Speed = {4, 9};
    sparks.Aspect = 1;
    sparks.Spread = 180;
    sparks.Gravity = {};
    sparks.Tumble = false;
}

const engine::TemplateRegistration kRingEffect("RingEffect", BuildRingEffect);

}  // namespace

void RingEffect::Link(Contexts& contexts, GameEntity& entity) {
    EffectView::Link(contexts, entity);
    const Color color = entity.hasEffectColor() ? entity.effectColor().Value : kWhite;
    _ring1 = Play(Ring1, color);
    _ring2 = Play(Ring2, color);
    ParticleSystem->Emit(30);
}

void RingEffect::OnCreate() {
    EffectView::OnCreate();
    Ring1.Sprite->Tint.a = Ring2.Sprite->Tint.a = 0;
}

engine::Sequence RingEffect::Play(const Ripple& ripple, Color color) {
    engine::SpriteRenderer& sprite = *ripple.Sprite;
    sprite.GetNode().SetLocalScale(ripple.StartScale);
    sprite.Tint = color.WithAlpha(0.3f);
    // The alpha tweens follow each other, while the scale is inserted beside them over the same
    // time. For Ring2 the alpha is full at 0.3 seconds and gone at 0.75, when the circle reaches
    // its end scale.
    return engine::Sequence(*this)
        .AppendInterval(ripple.Delay)
        .Append(TweenAlpha(sprite, 1, 0.25f * ripple.ScaleDuration))
        .Append(TweenAlpha(sprite, 0, 0.75f * ripple.ScaleDuration))
        .Insert(ripple.Delay, TweenScale(sprite.GetNode(), ripple.EndScale, ripple.ScaleDuration));
}

}  // namespace halvane::belvex
