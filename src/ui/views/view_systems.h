// The systems that make views: the app's canvases and camera at start-up, and one for each entity with an `Asset`.
#pragma once

#include "contexts/contexts.h"
#include "ui/views/view.h"

namespace halvane {

// InitAppCanvasSystem, InitAppCameraSystem and InitGameCanvasSystem.
class CanvasFeature : public ecs::Feature {
public:
    explicit CanvasFeature(Contexts& contexts);
};

// An entity whose template does not exist gets an error in the log and no view.
class AddViewFromResourcesSystem : public ecs::ReactiveSystem<GameEntity> {
public:
    explicit AddViewFromResourcesSystem(Contexts& contexts);

private:
    bool Filter(GameEntity& entity) override { return entity.hasAsset() && !entity.hasView(); }
    void React(const ecs::EntityList<GameEntity>& entities) override;

    void AddView(GameEntity& entity);
    IView* TakeFromPool(const std::string& name, engine::Node* parent);

    Contexts& _contexts;
};

}  // namespace halvane
