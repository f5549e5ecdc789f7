// Seeded random sources. The order of draws is fixed: a seed and a run of calls always give the same results.
#pragma once

#include <string>

#include "engine/math/random.h"
#include "engine/math/types.h"

namespace halvane {

// Upper bounds are exclusive.
class RandomService {
public:
    // The shared sources; see RandomSources.
    static RandomService& App();
    static RandomService& View();
    static RandomService& Game();
    // For a hosted game as it starts: replaces Game().
    static void SeedGame(int seed);

    explicit RandomService(int seed) : _random(seed) {}
    virtual ~RandomService() = default;

    virtual bool Bool(float chance) { return Float() < chance; }
    virtual int Int() { return _random.NextInt(); }
    virtual int Int(int maxValue) { return _random.NextInt(0, maxValue); }
    virtual int Int(int minValue, int maxValue) { return _random.NextInt(minValue, maxValue); }
    virtual int Sign() { return Int(0, 2) != 0 ? 1 : -1; }
    virtual float Float() { return _random.NextFloat(); }
    virtual float Float(float minValue, float maxValue) { return (maxValue - minValue) * Float() + minValue; }
    virtual halvane::Vector2 Vector2(halvane::Vector2 min, halvane::Vector2 max);
    virtual halvane::Vector3 Vector3(halvane::Vector3 min, halvane::Vector3 max);
    // Letters and digits.
    virtual std::string String(int length);

    // A copy. Throws std::out_of_range for an empty list.
    template <class List>
    auto Element(const List& elements) {
        return elements.at(static_cast<std::size_t>(Int(0, static_cast<int>(elements.size()))));
    }

private:
    engine::RandomGenerator _random;
};

// Owns the shared sources, and seeds them and the engine's generator.
class RandomSources : public Service<RandomSources> {
public:
    // From the calendar.
    RandomSources();
    explicit RandomSources(int seed);

private:
    friend class RandomService;

    RandomService _app{0};
    RandomService _view{0};
    RandomService _game{0};
};

}  // namespace halvane
