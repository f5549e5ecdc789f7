/*
 * Follows a view from Link, where it begins to listen for its entity's destruction, to Cleanup,
 * which destroys the node or hands the view back for reuse.
 */
#include "ui/views/engine_view.h"

namespace halvane {

void EngineView::Link(Contexts& contexts, GameEntity& entity) {
    _contexts = &contexts;
    _linkedEntity = entity;
    GetNode().SetActive(true);
    entity.AddGameDestroyedListener(*this);
}

void EngineView::Unlink() {
    GameEntity* const entity = LinkedEntity();
    if (entity && entity->hasGameDestroyedListener()) entity->RemoveGameDestroyedListener(*this);
    _linkedEntity = {};
}

void EngineView::Close() {
    if (GameEntity* const entity = LinkedEntity()) entity->isDestroyed(true);
}

void EngineView::OnDestroyed(GameEntity& entity) {
    Cleanup(entity.isPooled());
}

void EngineView::Cleanup(bool isPooled) {
    // Cleared before the view can reach the pool, so that a waiting view refers to no entity until
    // the next Link.
    _linkedEntity = {};
    // A view that was still animating out during a game switch has outlived its pool.
    GameEntity* const pool = isPooled ? _contexts->game.GetEntityWithObjectPool(Name()) : nullptr;
    if (!pool) return GetNode().Destroy();
    GetNode().SetActive(false);
    pool->objectPool().Value->Push(this);
}

}  // namespace halvane
