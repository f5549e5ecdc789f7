// Pseudo-random numbers. A seed gives the same sequence on every platform.
#pragma once

#include <cstdint>

#include "engine/core/service.h"

namespace halvane::engine {

class RandomGenerator {
public:
    explicit RandomGenerator(int seed = 0) { Seed(seed); }

    void Seed(int seed) { _state = static_cast<std::uint64_t>(seed); }

    // Any int that is not negative.
    int NextInt() { return static_cast<int>(NextBits() >> 33); }
    // From `min` up to but not including `max`; `min` when they are equal. Throws when they are the wrong way round.
    int NextInt(int min, int max);
    // Below 1.
    float NextFloat() { return static_cast<float>(NextBits() >> 40) * 0x1p-24f; }
    float NextFloat(float min, float max) { return (max - min) * NextFloat() + min; }

private:
    std::uint64_t NextBits();

    std::uint64_t _state = 0;
};

// The engine's own generator, for effects.
class Random : public RandomGenerator, public Service<Random> {};

}  // namespace halvane::engine
