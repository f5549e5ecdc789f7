// The trials that a level is put through, and the table of how it fared.
#pragma once

#include <string>

#include "attempts.h"

namespace halvane::auto_player {

// Each field has one outcome for each attempt. No attempt is ever repeated.
struct LevelRecord {
    std::string Name;
    std::vector<test::Outcome> Careful;     // at 60 frames a second
    std::vector<test::Outcome> OtherRates;  // the careful player at 30 and at 144
    std::vector<test::Outcome> Alone;       // untouched for 10 seconds
    std::vector<test::Outcome> Clumsy;      // for each seed
    std::vector<test::Outcome> SpunLeft;    // counter-clockwise, at each speed
    std::vector<test::Outcome> SpunRight;   // clockwise, as the tutorial's hand shows
    std::vector<test::Outcome> Spilling;    // the player who means to lose
};

struct TrialOptions {
    bool AllPlayers = false;  // otherwise only the careful one, at 60 frames a second
    int Repeats = 1;          // of the careful player's attempts, each a frame later
    unsigned Processes = 1;
};

std::vector<LevelRecord> RunTrials(std::span<const std::filesystem::path> levelFiles, const TrialOptions& options);

void PrintTable(std::span<const LevelRecord> levels);

}  // namespace halvane::auto_player
