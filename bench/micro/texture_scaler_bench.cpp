// Halving a large texture, by the number of threads. Eight should be at least three times as fast as one.
#include <benchmark/benchmark.h>

#include "util/texture_scaler.h"

namespace halvane {
namespace {

// The CPU column is the calling thread's share: what the time comes to when every thread has a core to itself.
void ScaleTexture(benchmark::State& state) {
    engine::Texture texture(0, 0);
    for (auto _ : state) {
        state.PauseTiming();
        texture.Reset(2048, 2048, {200, 120, 40, 255});
        state.ResumeTiming();
        TextureScaler::ThreadedScale(texture, 1024, 1024, true, static_cast<int>(state.range(0)));
    }
}
BENCHMARK(ScaleTexture)->Arg(1)->Arg(8)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace halvane
