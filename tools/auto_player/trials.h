// The trials that a level is put through, and the table of how it fared.
#pragma once

#include <array>
#include <optional>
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
    std::vector<test::Outcome> Newcomer;    // at each of kNewcomerPaces
    std::vector<test::Outcome> Blind;       // for each of test::BlindPlayers(), its tries; none after a win is played
    std::vector<test::Outcome> Mistaken;    // at the hand's speed: backwards, spinning wildly, giving up (kMistakes)
};

// Of the newcomer, against the tutorial's hand: from half to three times its speed, in steps of a twentieth.
inline constexpr std::array kNewcomerPaces = [] {
    std::array<float, 51> paces{};
    for (std::size_t i = 0; i < paces.size(); ++i) paces[i] = 0.5f + static_cast<float>(i) / 20;
    return paces;
}();

// How a newcomer may misread the hand, each played for kSecondsOfMistakes.
inline constexpr std::array<std::string_view, 3> kMistakes{"backwards", "at 8 rad/s", "after two sweeps"};
inline constexpr std::size_t kGivingUp = 2;
inline constexpr float kSecondsOfMistakes = 60;

struct TrialOptions {
    bool AllPlayers = false;  // otherwise only the careful one, at 60 frames a second
    bool Newcomer = false;    // only the newcomer, at each pace
    bool Ramp = false;        // only the blind players, each with its tries
    int Repeats = 1;          // of the careful player's attempts, each a frame later
    unsigned Processes = 1;
};

// Of the ramp: how long each try of a blind player may take, how many of the shipped levels are judged, and how many of
// the levels after each one it is held against. The blind players try those last ones too.
inline constexpr float kSecondsOfATry = 60;
inline constexpr std::size_t kRampLevels = 20;
inline constexpr std::size_t kLevelsToCompare = 3;

// For each blind player, the stars of its first won try; none when it won none of them.
std::vector<std::optional<int>> BlindStars(const LevelRecord& level);
// How many of them won a try.
std::size_t BlindWins(const LevelRecord& level);

// The shipped levels that the options try when none are given: all of them, or the first few that those players need.
std::vector<std::filesystem::path> DefaultLevels(const TrialOptions& options);

std::vector<LevelRecord> RunTrials(std::span<const std::filesystem::path> levelFiles, const TrialOptions& options);

// The newcomer's attempts, and the blind players', get tables of their own.
void PrintTable(std::span<const LevelRecord> levels);

}  // namespace halvane::auto_player
