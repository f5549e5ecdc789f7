// What the levels must achieve in their trials. Each function returns its complaints, and none means passed.
#pragma once

#include "trials.h"

namespace halvane::auto_player {

// The careful player earns three stars in every attempt.
std::vector<std::string> JudgeStars(std::span<const LevelRecord> levels);

// That, and the rules for the game's whole list of levels, given in play order and tried by every player.
std::vector<std::string> JudgeGame(std::span<const LevelRecord> levels);

// The levels that show the tutorial's hand, and the one after them.
inline constexpr std::size_t kTeachingLevels = 3;

// The newcomer wins every level at every pace, and the first with three stars at up to twice the hand's speed. A
// newcomer who stops after two sweeps sees every level end.
std::vector<std::string> JudgeNewcomer(std::span<const LevelRecord> levels);

// Each level is won by some blind player, among the first ten, and none is much harder than the three after it. The
// last three are only held against: they have too few after them to be judged.
std::vector<std::string> JudgeRamp(std::span<const LevelRecord> levels);

}  // namespace halvane::auto_player
