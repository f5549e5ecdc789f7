// What the pipeline costs in a frame in which nothing happens.
#include "micro/support/allocation_counter.h"
#include "support/app_harness.h"

namespace halvane {
namespace {

// Stores the session length once for every 60 passes, as a second of real frames does.
void IdlePipelinePass(benchmark::State& state) {
    test::AppHarness app;
    app.Start();
    app.Advance(3);
    ecs::Feature& pipeline = *app.App().appSystems().value;
    bench::MeasureWarm(state, [&] {
        pipeline.Execute();
        pipeline.Cleanup();
    });
}
BENCHMARK(IdlePipelinePass)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace halvane
