/*
 * Places an effect by its entity and closes it after Duration. OnCreate remembers the template's
 * transform, Link applies the entity's values or falls back to the remembered ones, and both ways
 * of ending stop the timer.
 */
#include "ui/effects/effect_view.h"

namespace halvane {

void EffectView::OnCreate() {
    _initialPosition = GetNode().LocalPosition();
    _initialRotation = GetNode().LocalRotation();
    _initialScale = GetNode().LocalScale();
}

void EffectView::Link(Contexts& contexts, GameEntity& entity) {
    EngineView::Link(contexts, entity);
    engine::Node& node = GetNode();
    // A reused node still has the last effect's transform, so all three parts are written even
    // when the entity gives none.
    node.SetLocalPosition(entity.hasEffectPosition() ? entity.effectPosition().Value : _initialPosition);
    node.SetLocalRotation(entity.hasEffectRotation() ? entity.effectRotation().Value : _initialRotation);
    node.SetLocalScale(entity.hasEffectScale() ? entity.effectScale().Value : _initialScale);
    _destroyTween = engine::DelayedCall(*this, Duration, [this] { Close(); });
}

void EffectView::OnDestroyed(GameEntity& entity) {
    _destroyTween.Kill();
    // Or it would be lost from its pool when its last parent goes.
    GetNode().SetParent(nullptr);
    EngineView::OnDestroyed(entity);
}

void EffectView::OnDestroy() {
    _destroyTween.Kill();
    if (GameEntity* const entity = LinkedEntity()) entity->Destroy();
}

}  // namespace halvane
