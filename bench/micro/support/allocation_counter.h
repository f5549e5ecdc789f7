// Counts heap allocations, for the benchmarks of code that promises to make none.
#pragma once

#include <cstdint>

#include <benchmark/benchmark.h>

namespace halvane::bench {

// Calls of operator new on this thread so far. What a C library takes with malloc is not seen.
std::uint64_t AllocationCount();

// Warms the step up, then times it and reports its allocations per iteration as "allocs".
template <class Step>
void MeasureWarm(benchmark::State& state, Step step, int warmUpRuns = 4) {
    for (int run = 0; run < warmUpRuns; ++run) step();
    const std::uint64_t before = AllocationCount();
    for (auto _ : state) step();
    const auto allocations = double(AllocationCount() - before);
    state.counters["allocs"] = benchmark::Counter(allocations, benchmark::Counter::kAvgIterations);
}

}  // namespace halvane::bench
