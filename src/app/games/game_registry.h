// The games that are linked into the program.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "app/games/game.h"

namespace halvane {

using GameFactory = std::function<std::unique_ptr<IGame>()>;

template <class Game>
std::unique_ptr<IGame> MakeGame() {
    return std::make_unique<Game>();
}

// Registers a game for as long as it lives. Usually a constant beside the game:
//     const GameRegistration kBelvex(MakeGame<Belvex>);
class GameRegistration {
public:
    explicit GameRegistration(GameFactory factory);
    ~GameRegistration();
    GameRegistration(const GameRegistration&) = delete;
    GameRegistration& operator=(const GameRegistration&) = delete;

    static std::vector<GameFactory> All();

private:
    GameFactory _factory;
};

}  // namespace halvane
