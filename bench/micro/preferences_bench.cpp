// What saving costs a frame.
#include <chrono>
#include <fstream>

#include <benchmark/benchmark.h>

#include "engine/storage/preferences.h"
#include "micro/support/percentiles.h"
#include "support/temporary_folder.h"

namespace halvane::engine {
namespace {

// The system calls with which this thread has written to files so far.
double WriteCallCount() {
    std::ifstream counts("/proc/thread-self/io");
    std::string name;
    for (double count = 0; counts >> name >> count;) {
        if (name == "syscw:") return count;
    }
    throw std::runtime_error("The kernel does not count writes");
}

// The argument is the number of values that the frame changes, in a store of 200. Target: a median of 100 µs.
void CommitPreferences(benchmark::State& state) {
    const test::TemporaryFolder folder;
    Preferences preferences(folder.Path());
    std::vector<std::string> keys;
    for (int index = 0; index < 200; ++index) {
        preferences.SetInt(keys.emplace_back("Belvex.Level.Statistics." + std::to_string(index)), 0);
    }
    preferences.Commit();

    int value = 0;
    std::vector<double> times;
    const double writesBefore = WriteCallCount();
    for (auto _ : state) {
        for (int index = 0; index < state.range(0); ++index) preferences.SetInt(keys[index * 37 % 200], ++value);
        const auto start = std::chrono::steady_clock::now();
        preferences.Commit();
        times.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
    state.counters["writes"] = WriteCallCount() - writesBefore;
    bench::ReportPercentiles(state, std::move(times));
}
BENCHMARK(CommitPreferences)->Arg(0)->Arg(1)->Arg(5)->Iterations(5000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace halvane::engine
