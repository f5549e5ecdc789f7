/*
 * Hands out three shared generators held by one RandomSources object, and builds vectors and text
 * from single draws. App and View get their seeds when that object is made. Game runs from seed 0
 * until SeedGame replaces it.
 */
#include "util/random/random_service.h"

#include "engine/core/clock.h"

namespace halvane {

RandomService& RandomService::App() {
    return RandomSources::Instance()._app;
}

RandomService& RandomService::View() {
    return RandomSources::Instance()._view;
}

RandomService& RandomService::Game() {
    return RandomSources::Instance()._game;
}

// The assignment is in place, so references already taken from Game() go on with the new seed.
void RandomService::SeedGame(int seed) {
    Game() = RandomService(seed);
}

// Braces evaluate from left to right.
Vector2 RandomService::Vector2(halvane::Vector2 min, halvane::Vector2 max) {
    return {Float(min.x, max.x), Float(min.y, max.y)};
}

Vector3 RandomService::Vector3(halvane::Vector3 min, halvane::Vector3 max) {
    return {Float(min.x, max.x), Float(min.y, max.y), Float(min.z, max.z)};
}

std::string RandomService::String(int length) {
    constexpr std::string_view kChars = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::string text;
    for (int i = 0; i < length; ++i) text += Element(kChars);
    return text;
}

RandomSources::RandomSources() : RandomSources(static_cast<int>(engine::Clock::Instance().UtcNow().Ticks)) {}

// The draws from seeds must keep this order, or the same seed would give each source a different
// run.
RandomSources::RandomSources(int seed) {
    engine::RandomGenerator seeds(seed);
    engine::Random::Instance().Seed(seeds.NextInt());
    _app = RandomService(seeds.NextInt());
    _view = RandomService(seeds.NextInt());
}

}  // namespace halvane
