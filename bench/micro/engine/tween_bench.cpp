// The cost of playing tweens, which allocates nothing once each has started.
#include "engine/scene/scene.h"
#include "engine/tween/node_tweens.h"
#include "micro/support/allocation_counter.h"
#include "support/engine_harness.h"

namespace halvane::bench {
namespace {

void FrameWithPulsingNodes(benchmark::State& state) {
    test::EngineHarness harness;
    for (int i = 0; i < state.range(); ++i) {
        engine::Node& node = engine::Scene::Instance().CreateNode("Pulse");
        engine::Sequence(node)
            .Append(TweenScale(node, 0.95f, 0.3f))
            .Append(TweenScale(node, 1, 0.6f))
            .SetLoops(engine::kLoopForever);
    }
    harness.Advance(1);
    MeasureWarm(state, [&] { harness.Step(); });
}
BENCHMARK(FrameWithPulsingNodes)->Arg(0)->Arg(100);

}  // namespace
}  // namespace halvane::bench
