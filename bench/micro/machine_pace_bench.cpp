// How much of its core this process gets, for reading the other figures beside it.
//
// On a shared host, the other hardware thread of a core may be busy with work from outside this machine, which its own
// load does not show. The clock stays as it is, so a chain of multiplies, each waiting for the one before, keeps its
// pace; independent adds, of which a core issues several a cycle, slow to about half. Figures that are bound by how
// many instructions the core issues, as the entities' are, slow by up to as much.
#include <chrono>
#include <cstdint>

#include <benchmark/benchmark.h>

namespace halvane::bench {
namespace {

// Keeps the compiler from folding or vectorising the arithmetic on each value, without touching memory.
void Opaque(std::uint64_t& value) {
    asm volatile("" : "+r"(value));
}

template <class... Values>
void Opaque(Values&... values) {
    (Opaque(values), ...);
}

// A 64-bit multiply waits 3 cycles for its result on the x86-64 cores of the last decade.
constexpr double kCyclesAMultiply = 3;

// Each multiply waits for the one before. Written out, as the compiler puts moves of its own into the chain, which a
// core that does not drop them would wait on too.
void MultiplyInChain(std::uint64_t& product, std::uint64_t steps) {
#if defined(__x86_64__)
    asm volatile("1:\n\timul %0, %0\n\tdec %1\n\tjnz 1b" : "+r"(product), "+r"(steps));
#else
    for (; steps > 0; --steps) {
        product *= product;
        Opaque(product);
    }
#endif
}

void MachinePace(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    constexpr int kSteps = 1 << 20;
    constexpr int kAddsAStep = 8;
    Clock::duration multiplying{}, adding{};
    for (auto _ : state) {
        const auto start = Clock::now();
        std::uint64_t product = 3;
        MultiplyInChain(product, kSteps);
        const auto middle = Clock::now();
        std::uint64_t a = 1, b = 2, c = 3, d = 4, e = 5, f = 6, g = 7, h = 8;
        // The loop's own count and branch ride along: the figure is for comparing, not the core's whole width.
        for (std::uint64_t step = 0; step < kSteps; ++step) {
            a += step, b += step, c += step, d += step, e += step, f += step, g += step, h += step;
            Opaque(a, b, c, d, e, f, g, h);
        }
        adding += Clock::now() - middle;
        multiplying += middle - start;
        benchmark::DoNotOptimize(product + a + b + c + d + e + f + g + h);
    }
    const double steps = double(state.iterations()) * kSteps;
    const double multiplyNs = std::chrono::duration<double, std::nano>(multiplying).count() / steps;
    const double addNs = std::chrono::duration<double, std::nano>(adding).count() / (steps * kAddsAStep);
    state.counters["multiply_ns"] = multiplyNs;
    state.counters["adds_a_cycle"] = multiplyNs / kCyclesAMultiply / addNs;
}
BENCHMARK(MachinePace);

}  // namespace
}  // namespace halvane::bench
