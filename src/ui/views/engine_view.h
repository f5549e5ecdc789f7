// The base of all views: ties a node to the Game entity that it shows, and goes when the entity goes.
#pragma once

#include "contexts/contexts.h"
#include "ui/views/view.h"

namespace halvane {

class EngineView : public IView, public IGameDestroyedListener {
public:
    // Null before Link, after the clean-up, and once the entity is gone, as it is while a closed modal animates out.
    GameEntity* LinkedEntity() const { return _linkedEntity.Get(); }

    // Activates the node and listens for the entity's destruction.
    void Link(Contexts& contexts, GameEntity& entity) override;
    virtual void Unlink();

    // Sets `Destroyed` on the linked entity, if there is one.
    void Close();

    void OnDestroyed(GameEntity& entity) override;

protected:
    // Destroys the node, or deactivates it and returns the view to the pool of its template.
    virtual void Cleanup(bool isPooled);

    Contexts* _contexts = nullptr;  // from the first Link on; the contexts outlive every view

private:
    ecs::EntityRef<GameEntity> _linkedEntity;
};

}  // namespace halvane
