/*
 * Makes the canvases and the camera at start-up, and later a view for an entity that gains an
 * Asset. AddView takes the view from a pool or instantiates it, then names it, links it and stores
 * it on the entity. Each pool sits on an entity of its own, made at the first request for its
 * name; EngineView::Cleanup finds it by that name to return a view.
 */
#include "ui/views/view_systems.h"

#include "engine/canvas/event_system.h"
#include "engine/log/log.h"
#include "engine/render/camera.h"
#include "ui/effects/camera_view.h"
#include "ui/safe_area/safe_canvas_view.h"
#include "util/assets/assets.h"

namespace halvane {
namespace {

GameEntity& CreateEntityFor(GameContext& game, IView* view) {
    GameEntity& entity = game.CreateEntity();
    // The view comes first, so whoever finds the entity by its canvas flag can rely on it.
    entity.AddView(view);
    return entity;
}

}  // namespace

CanvasFeature::CanvasFeature(Contexts& contexts) {
    AppContext& app = contexts.app;
    GameContext& game = contexts.game;

    AddInitialize("InitAppCanvasSystem", [&] {
        const auto& canvas = Assets::InstantiateRequired<SafeCanvasView>(false, "Safe App Canvas");
        CreateEntityFor(game, canvas.Content).isAppCanvas(true);
        CreateEntityFor(game, canvas.UnsafeBackground).isAppUnsafeBackgroundCanvas(true);
        CreateEntityFor(game, canvas.UnsafeForeground).isAppUnsafeForegroundCanvas(true);
        app.SetCanvasEventSystem(&engine::EventSystem::Instance());
    });
    AddInitialize("InitAppCameraSystem",
                  [&] { app.SetAppCamera(Assets::InstantiateRequired<CameraView>(false, "App Camera").Camera); });
    AddInitialize("InitGameCanvasSystem", [&] {
        const auto& canvas = Assets::InstantiateRequired<SafeCanvasView>(false, "Safe Game Canvas");
        CreateEntityFor(game, canvas.Content).isGameCanvas(true);
    });
}

AddViewFromResourcesSystem::AddViewFromResourcesSystem(Contexts& contexts)
    : ReactiveSystem(contexts.game, GameMatcher::Asset().Added()), _contexts(contexts) {}

void AddViewFromResourcesSystem::React(const ecs::EntityList<GameEntity>& entities) {
    for (GameEntity& entity : entities) {
        // Linking an earlier view may have destroyed this entity.
        if (entity.IsEnabled()) AddView(entity);
    }
}

void AddViewFromResourcesSystem::AddView(GameEntity& entity) {
    const std::string name = entity.asset().Value;
    IView* const parentView = entity.hasParent() ? entity.parent().Value.Get() : nullptr;
    engine::Node* const parent = parentView ? &parentView->GetNode() : nullptr;

    IView* const view = entity.isPooled() ? TakeFromPool(name, parent) : Assets::Instantiate<IView>(true, name, parent);
    if (!view) return engine::LogError("There is no view template named \"{}\"", name);
    // Cleanup looks for the pool under the node's name, so the node must bear exactly the name of
    // the asset.
    view->SetName(name);
    view->Link(_contexts, entity);
    // Link may have destroyed this very entity, which must then not be given a component.
    if (entity.IsEnabled()) entity.AddView(view);
}

IView* AddViewFromResourcesSystem::TakeFromPool(const std::string& name, engine::Node* parent) {
    GameEntity* holder = _contexts.game.GetEntityWithObjectPool(name);
    if (!holder) {
        // The pool keeps the factory beyond this call, hence the copied name and the Ref. The
        // parent is that of the first request; the view is moved to the current one below.
        const auto factory = [name, parent = Ref<engine::Node>(parent)] {
            return Ref<IView>(Assets::Instantiate<IView>(true, name, parent.Get()));
        };
        holder = &_contexts.game.CreateEntity();
        holder->AddObjectPool(name, std::make_shared<ObjectPool<Ref<IView>>>(factory));
    }

    // A waiting view goes with the node that it was last under.
    const auto pool = holder->objectPool().Value;
    // This has to precede Get, which could otherwise hand out a view whose node is gone.
    pool->RemoveIf([](const Ref<IView>& view) { return !view || view->GetNode().IsDestroyed(); });
    IView* const view = pool->Get().Get();
    if (!view) return nullptr;
    view->GetNode().SetParent(parent);
    // A reused view would otherwise not be sure to come last among its siblings.
    view->GetNode().SetAsLastSibling();
    return view;
}

}  // namespace halvane
