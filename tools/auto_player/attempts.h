// Single attempts at a level, each in a fresh app in a process of its own.
#pragma once

#include <filesystem>
#include <span>
#include <variant>
#include <vector>

#include "support/player/play.h"

namespace halvane::auto_player {

struct Attempt {
    using Kind = std::variant<test::Player, test::Newcomer>;
    std::filesystem::path LevelFile;
    test::AnyPlayer Player;
    float FrameRate = 60;
    float TimeLimit = 120;
    int FramesToWait = 0;  // before playing; shifts the frames against the physics steps
};

// The files of the shipped index, in play order.
std::vector<std::filesystem::path> ShippedLevels();

// One outcome for each attempt, with up to `processes` running at once. Throws std::runtime_error, naming the level,
// when the app refused it, logged an error or crashed.
std::vector<test::Outcome> Run(std::span<const Attempt> attempts, unsigned processes);

}  // namespace halvane::auto_player
