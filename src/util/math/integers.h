// Integer arithmetic for counters, cyclic indices and cadences.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace halvane {

// Stops at the ends of the range instead of overflowing.
constexpr int SaturatingAdd(int a, int b) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{a} + b, Limits::min(), Limits::max()));
}

// From 0 to m - 1 for a positive m, also when x is negative. 0 when m is 0.
constexpr int Mod(int x, int m) {
    if (m == 0) return 0;
    const std::int64_t remainder = std::int64_t{x} % m;
    return static_cast<int>(remainder < 0 ? remainder + m : remainder);
}

// Whether n is one of start, start + interval, start + 2 * interval, ...
constexpr bool IsInIntervalSequence(int n, int start, int interval) {
    return n >= start && (interval == 0 ? n == start : (std::int64_t{n} - start) % interval == 0);
}

// Its place in that sequence, or -1.
constexpr int GetIndexInIntervalSequence(int n, int start, int interval) {
    if (!IsInIntervalSequence(n, start, interval)) return -1;
    return interval == 0 ? 0 : static_cast<int>((std::int64_t{n} - start) / interval);
}

}  // namespace halvane
