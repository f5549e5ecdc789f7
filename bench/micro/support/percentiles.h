// For costs whose mean says little, because a few iterations take far longer than the rest.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

namespace halvane::bench {

// Takes the time of each iteration, and reports "median_us" and "p99_us", each name after the prefix.
inline void ReportPercentiles(benchmark::State& state, std::vector<double> microseconds,
                              const std::string& prefix = "") {
    std::ranges::sort(microseconds);
    state.counters[prefix + "median_us"] = microseconds[microseconds.size() / 2];
    state.counters[prefix + "p99_us"] = microseconds[microseconds.size() * 99 / 100];
}

}  // namespace halvane::bench
