// What the pipeline costs in a frame in which nothing happens.
#include "engine/core/clock.h"
#include "micro/support/allocation_counter.h"
#include "support/app_harness.h"

namespace halvane {
namespace {

// The argument is the time scale. With 0 there is nothing to do; with 1 the session's length is stored at every 60th
// pass.
void IdlePipelinePass(benchmark::State& state) {
    test::AppHarness app;
    app.Start();
    app.Advance(3);
    engine::Clock::Instance().SetTimeScale(static_cast<float>(state.range(0)));
    app.Step();
    ecs::Feature& pipeline = *app.App().appSystems().value;
    bench::MeasureWarm(state, [&] {
        pipeline.Execute();
        pipeline.Cleanup();
    });
}
BENCHMARK(IdlePipelinePass)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace halvane
