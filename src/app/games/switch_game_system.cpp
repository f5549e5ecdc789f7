#include "app/games/switch_game_system.h"

#include "app/games/active_game.h"
#include "app/games/game.h"
#include "app/games/game_switcher_service.h"
#include "ui/views/view.h"
#include "util/assets/assets.h"

namespace halvane {
namespace {

using ViewPools = std::vector<std::shared_ptr<ObjectPool<Ref<IView>>>>;

void CollectPools(GameContext& game, ViewPools& pools) {
    for (GameEntity& holder : game.GetGroup(GameMatcher::ObjectPool())) pools.push_back(holder.objectPool().Value);
}

void DestroyPooledViews(const ViewPools& pools) {
    for (const auto& pool : pools) {
        for (const Ref<IView>& view : pool->Drain()) {
            if (view) view->GetNode().Destroy();
        }
    }
}

void StartSystems(ecs::Feature* systems, ecs::Feature& barrier) {
    if (!systems) return;
    systems->ActivateReactiveSystems();
    systems->Initialize();
    systems->Execute();
    barrier.Attach(*systems);
}

}  // namespace

SwitchGameSystem::SwitchGameSystem(Contexts& contexts)
    : ReactiveSystem(contexts.app, AppMatcher::RequestGameSwitch().Added()), _contexts(contexts) {}

void SwitchGameSystem::Initialize() {
    const auto tag = [&app = _contexts.app](auto& entity) {
        if (app.isActiveGame()) entity.AddGameTag(ActiveGameName(app));
    };
    _tagging.push_back(_contexts.game.OnEntityCreated(tag));
    _tagging.push_back(_contexts.gameState.OnEntityCreated(tag));
    _tagging.push_back(_contexts.input.OnEntityCreated(tag));
    _tagging.push_back(_contexts.config.OnEntityCreated(tag));
    _tagging.push_back(_contexts.audio.OnEntityCreated(tag));
}

void SwitchGameSystem::React(const ecs::EntityList<AppEntity>&) {
    AppContext& app = _contexts.app;
    const std::string name = app.requestGameSwitch().Value;
    app.RemoveRequestGameSwitch();

    if (AppEntity* const active = app.activeGameEntity()) {
        StopGame(*active->game().Game);
        active->isActiveGame(false);
    }
    if (AppEntity* const requested = app.GetEntityWithGame(name)) {
        requested->isActiveGame(true);
        StartGame(*requested->game().Game);
    }
    GameSwitcherService::Instance().ClearParameters();
}

std::vector<SwitchGameSystem::Placement> SwitchGameSystem::PlacementsOf(IGame& game) const {
    std::vector<Placement> placements = {
        {game.ViewBarrierSystems(), _contexts.app.appSystemsViewBarrier().Value},
        {game.AfterEventsBarrierSystems(), _contexts.app.appSystemsAfterEventsBarrier().Value},
    };
    std::erase_if(placements, [](const Placement& placement) { return !placement.Systems; });
    return placements;
}

void SwitchGameSystem::StartGame(IGame& game) {
    // A game may build a feature when it is asked for it, so the second is not asked for until the first has started.
    StartSystems(game.ViewBarrierSystems(), *_contexts.app.appSystemsViewBarrier().Value);
    StartSystems(game.AfterEventsBarrierSystems(), *_contexts.app.appSystemsAfterEventsBarrier().Value);
}

void SwitchGameSystem::StopGame(IGame& game) {
    for (GameEntity& entity : _contexts.game.GetEntitiesWithGameTag(game.Name()).GetEntities()) {
        if (entity.hasView() && entity.view().Value) entity.view().Value->OnQuit();
    }
    const auto placements = PlacementsOf(game);
    for (const Placement& placement : placements) placement.Systems->TearDown();

    // The game's own pools go with its entities, and those of the app may fill up meanwhile.
    ViewPools pools;
    CollectPools(_contexts.game, pools);
    DestroyEntities(game.Name());
    CollectPools(_contexts.game, pools);

    for (const Placement& placement : placements) placement.Systems->DeactivateReactiveSystems();
    DestroyPooledViews(pools);
    for (const auto& [systems, barrier] : placements) barrier->Remove(*systems);
    game.Reset();

    Assets::ClearCaches();
    engine::Resources::Instance().UnloadUnused();
}

void SwitchGameSystem::DestroyEntities(const std::string& tag) {
    for (GameEntity& entity : _contexts.game.GetEntitiesWithGameTag(tag).GetEntities()) {
        entity.isDestroyed(true);
        entity.isPooled(false);
    }
    for (GameStateEntity& entity : _contexts.gameState.GetEntitiesWithGameTag(tag).GetEntities()) {
        entity.isDestroyed(true);
    }

    // A pass inside the pass, in which the views hear that their entities are going.
    ecs::Feature& pipeline = *_contexts.app.appSystems().value;
    pipeline.Execute();
    pipeline.Cleanup();

    for (InputEntity& entity : _contexts.input.GetEntitiesWithGameTag(tag).GetEntities()) entity.Destroy();
    for (ConfigEntity& entity : _contexts.config.GetEntitiesWithGameTag(tag).GetEntities()) entity.Destroy();
    for (AudioEntity& entity : _contexts.audio.GetEntitiesWithGameTag(tag).GetEntities()) {
        // Muting is the player's setting, even when it was chosen during a game.
        if (!entity.isMuted()) entity.Destroy();
    }
}

}  // namespace halvane
