// The cost of the entity library's everyday operations. None may allocate once warm.
#include "contexts/contexts.h"
#include "micro/support/allocation_counter.h"

namespace halvane::bench {
namespace {

// Target: 30 ns.
void EcsReplaceCollectAndReact(benchmark::State& state) {
    Contexts contexts;
    ecs::Feature feature;
    float seen = 0;
    feature.AddReactive("Watcher", contexts.game, GameMatcher::BelvexRotation().Added(),
                        [&](GameEntity& entity) { seen = entity.belvexRotation().Value; });
    GameEntity& rod = contexts.game.SetBelvexRotation(0);
    MeasureWarm(state, [&] {
        rod.ReplaceBelvexRotation(1 - seen);
        feature.Execute();
    });
}
BENCHMARK(EcsReplaceCollectAndReact);

void EcsReplaceAndTellAListener(benchmark::State& state) {
    struct RodView : IBelvexAnyRotationListener {
        void OnBelvexAnyRotation(GameEntity&, float value) override { benchmark::DoNotOptimize(value); }
    } view;
    Contexts contexts;
    GameEventSystems events(contexts);
    contexts.game.CreateEntity().AddBelvexAnyRotationListener(view);
    MeasureWarm(state, [&] {
        contexts.game.ReplaceBelvexRotation(1);
        events.Execute();
    });
    state.SetLabel("with a pass over all Game event systems");
}
BENCHMARK(EcsReplaceAndTellAListener);

// The same work in the largest context and in the smallest: a tag, which is indexed, and a flag that has a group.
// Target: 150 ns, and at most 1.5 times the figure for Input.
void EcsCreateAddTwoDestroyInGame(benchmark::State& state) {
    Contexts contexts;
    GameEventSystems events(contexts);
    GameCleanupSystems cleanup(contexts);
    MeasureWarm(state, [&] {
        GameEntity& entity = contexts.game.CreateEntity();
        entity.AddGameTag("Belvex");
        entity.isSkinInitializing(true);
        entity.Destroy();
    });
}
BENCHMARK(EcsCreateAddTwoDestroyInGame);

void EcsCreateAddTwoDestroyInInput(benchmark::State& state) {
    Contexts contexts;
    InputCleanupSystems cleanup(contexts);
    MeasureWarm(state, [&] {
        InputEntity& entity = contexts.input.CreateEntity();
        entity.AddGameTag("Belvex");
        entity.isInitializeLevelProvider(true);
        entity.Destroy();
    });
}
BENCHMARK(EcsCreateAddTwoDestroyInInput);

// Target: 2 ns.
void EcsReadUniqueComponent(benchmark::State& state) {
    Contexts contexts;
    contexts.game.SetCurrency(5);
    benchmark::DoNotOptimize(&contexts);
    MeasureWarm(state, [&] {
        int balance = contexts.game.currency().Value;
        benchmark::DoNotOptimize(balance);
        benchmark::ClobberMemory();
    });
}
BENCHMARK(EcsReadUniqueComponent);

// Target: 1 µs.
void EcsIdlePassOver250Systems(benchmark::State& state) {
    Contexts contexts;
    ecs::Feature feature;
    for (int i = 0; i < 250; ++i) {
        const auto matcher = GameMatcher::AllOf(i % GameComponentsLookup::TotalComponents);
        feature.AddReactive("Idle", contexts.game, matcher.Added(), [] {});
    }
    MeasureWarm(state, [&] { feature.Execute(); });
}
BENCHMARK(EcsIdlePassOver250Systems);

}  // namespace
}  // namespace halvane::bench
