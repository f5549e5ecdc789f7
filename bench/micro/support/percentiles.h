// For costs whose mean says little, because a few iterations take far longer than the rest.
#pragma once

#include <algorithm>
#include <vector>

#include <benchmark/benchmark.h>

namespace halvane::bench {

// Takes the time of each iteration, and reports "median_us" and "p99_us".
inline void ReportPercentiles(benchmark::State& state, std::vector<double> microseconds) {
    std::ranges::sort(microseconds);
    state.counters["median_us"] = microseconds[microseconds.size() / 2];
    state.counters["p99_us"] = microseconds[microseconds.size() * 99 / 100];
}

}  // namespace halvane::bench
