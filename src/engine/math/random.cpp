/*
 * Steps a 64-bit state and scrambles it into numbers, using integer arithmetic alone.
 */
#include "engine/math/random.h"

#include <fmt/core.h>

namespace halvane::engine {

int RandomGenerator::NextInt(int min, int max) {
    if (min > max) throw std::invalid_argument(fmt::format("There is no random number from {} to {}", min, max));
    const auto range = static_cast<std::uint64_t>(std::int64_t{max} - min);
    // Takes the upper 32 bits as a fraction of the range: from 10 to 20, 0x80000000 * 10 >> 32 is
    // 5, which gives 15. Equal bounds still use up one number.
    return static_cast<int>(min + static_cast<std::int64_t>((NextBits() >> 32) * range >> 32));
}

// SplitMix64: neighbouring seeds, such as level numbers, give unrelated sequences.
std::uint64_t RandomGenerator::NextBits() {
    std::uint64_t bits = _state += 0x9e3779b97f4a7c15;
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    return bits ^ bits >> 31;
}

}  // namespace halvane::engine
