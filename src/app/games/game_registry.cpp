#include "app/games/game_registry.h"

namespace halvane {
namespace {

// A function, so that it exists before the first registration of any file.
std::vector<const GameRegistration*>& Registry() {
    static std::vector<const GameRegistration*> registrations;
    return registrations;
}

}  // namespace

GameRegistration::GameRegistration(GameFactory factory) : _factory(std::move(factory)) {
    Registry().push_back(this);
}

GameRegistration::~GameRegistration() {
    std::erase(Registry(), this);
}

std::vector<GameFactory> GameRegistration::All() {
    std::vector<GameFactory> factories;
    for (const GameRegistration* registration : Registry()) factories.push_back(registration->_factory);
    return factories;
}

}  // namespace halvane
