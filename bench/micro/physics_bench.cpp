// The cost of one physics step with 20 rings. The counters are microseconds of processor time.
#include <benchmark/benchmark.h>

#include "engine/core/clock.h"
#include "engine/scene/scene.h"
#include "micro/support/percentiles.h"
#include "micro/support/thread_time.h"
#include "support/engine_harness.h"
#include "support/rod_rig.h"

namespace halvane {
namespace {

// The argument is the rod's speed in degrees a second; it changes direction every four seconds.
void PhysicsStepWith20Rings(benchmark::State& state) {
    test::EngineHarness harness;
    test::RodRig rig(test::BentRod(20));
    rig.CloseEnd();
    const float turn = static_cast<float>(state.range(0)) * engine::Clock::kFixedDeltaTime;

    std::vector<double> times;
    for (auto _ : state) {
        const double start = bench::ThreadMicroseconds();
        rig.Step(rig.Angle() + (times.size() / 200 % 2 == 0 ? turn : -turn));
        times.push_back(bench::ThreadMicroseconds() - start);
    }
    bench::ReportPercentiles(state, std::move(times));
}
BENCHMARK(PhysicsStepWith20Rings)->Arg(10)->Arg(90)->Arg(720)->Iterations(3000)->Unit(benchmark::kMicrosecond);

// With its first step, in which the meshes are made ready for collisions.
void PhysicsSetUpWith20Rings(benchmark::State& state) {
    test::EngineHarness harness;
    for (auto _ : state) {
        test::RodRig(test::BentRod(20)).Step(0);
        engine::Scene::Instance().Clear();
    }
}
BENCHMARK(PhysicsSetUpWith20Rings)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace halvane
