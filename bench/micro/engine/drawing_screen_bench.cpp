// Hostile drawings, screened and drawn: a path far past the limit of segments is refused while it is read, and a
// gradient of many stops costs no more than the limit on stops allows.
#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "engine/render/image_file.h"
#include "engine/resources/resources.h"

namespace halvane::engine {
namespace {

std::string Drawing(std::string_view body) {
    return fmt::format(R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="16" height="16">{}</svg>)svg", body);
}

std::string Repeated(std::string_view text, std::int64_t times) {
    std::string result;
    result.reserve(text.size() * times);
    for (std::int64_t i = 0; i < times; ++i) result += text;
    return result;
}

void Decode(benchmark::State& state, const std::string& svg) {
    const ImageFile file{"sprites/Hostile.svg", svg};
    for (auto _ : state) {
        try {
            benchmark::DoNotOptimize(file.Decode(16));
        } catch (const ResourceError&) {
        }
    }
}

void LongPath(benchmark::State& state) {
    Decode(state, Drawing(fmt::format(R"svg(<path d="M0 0{}"/>)svg", Repeated(" L1 1", state.range(0)))));
}
BENCHMARK(LongPath)->Arg(1'000'000)->Arg(5'000'000)->Unit(benchmark::kMillisecond);

void ManyStops(benchmark::State& state) {
    const std::string stops = Repeated(R"svg(<stop offset="0.5" stop-color="#f00"/>)svg", state.range(0));
    Decode(state, Drawing(fmt::format(R"svg(<linearGradient id="g">{}</linearGradient>)svg"
                                      R"svg(<rect width="16" height="16" fill="url(#g)"/>)svg",
                                      stops)));
}
BENCHMARK(ManyStops)->Arg(256)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace halvane::engine
