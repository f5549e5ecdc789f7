/*
 * Judges the recorded trials and words each broken rule as a complaint that is ready to print. It
 * plays nothing itself: each Judge function expects records from the trials made for it, since
 * several rules read the first outcome of a column or match outcomes to paces by position. Levels
 * must come in play order, because many limits depend on a level's index. JudgeGame builds on
 * JudgeStars and adds Faults for single levels and one rule over the whole list.
 */
#include "verdict.h"

#include <algorithm>
#include <numeric>

namespace halvane::auto_player {
namespace {

using test::Outcome;

constexpr float kSecondsToTeach = 15;
constexpr std::size_t kGentleLevels = 20;
constexpr int kClumsyWinsOnGentleLevels = 4;
constexpr std::size_t kLevelsThatMayBeSpun = 10;
// One level in this many may yield to plain spinning.
constexpr std::size_t kLevelsPerSpunLevel = 5;
constexpr float kFastestPaceForThreeStars = 2;
constexpr std::size_t kLevelsWithoutWall = 10;
// Much harder: won by this many blind players fewer than the levels after it are on average. Tries that start a frame
// later move a level's count by one at most, so two levels can differ by two through chance alone.
constexpr float kMuchFewerWins = 3;

bool HasThreeStars(const Outcome& outcome) {
    // Stars are also counted on a level that is still open, so three of them do not imply a win.
    return outcome.IsWon && outcome.Stars == 3;
}

bool YieldsToSpinning(const LevelRecord& level) {
    // One speed in one direction is enough.
    return std::ranges::any_of(level.SpunLeft, HasThreeStars) || std::ranges::any_of(level.SpunRight, HasThreeStars);
}

// index is the level's place in the shipped list, from 0. Alone and Careful must not be empty
// here, so the records have to come from trials with all players.
std::vector<std::string_view> Faults(const LevelRecord& level, std::size_t index) {
    std::vector<std::string_view> faults;
    if (!std::ranges::all_of(level.OtherRates, &Outcome::IsWon)) faults.push_back("it is not won at every frame rate");
    // Compares the rings still on the rod after the untouched attempt with the level's full
    // number.
    if (level.Alone.front().RingsOnRod != level.Careful.front().Rings) faults.push_back("rings leave it untouched");
    // Of the five seeds, four must win on the first twenty levels, and one is enough from index 20
    // on.
    if (std::ranges::count_if(level.Clumsy, &Outcome::IsWon) <
        (index < kGentleLevels ? kClumsyWinsOnGentleLevels : 1)) {
        faults.push_back("the clumsy player wins it too seldom");
    }
    // Exactly 15 seconds is already too long.
    if (index < kTeachingLevels && level.Careful.front().Seconds >= kSecondsToTeach) {
        faults.push_back("it takes too long for a lesson");
    }
    if (index < kTeachingLevels && std::ranges::none_of(level.SpunRight, HasThreeStars)) {
        faults.push_back("it is a lesson, but turning as the hand shows does not earn three stars");
    }
    return faults;
}

}  // namespace

std::vector<std::string> JudgeStars(std::span<const LevelRecord> levels) {
    std::vector<std::string> complaints;
    for (const LevelRecord& level : levels) {
        // One attempt short of three stars is enough for a complaint, and a level gets just one
        // however many fall short.
        if (std::ranges::all_of(level.Careful, HasThreeStars)) continue;
        complaints.push_back(fmt::format("{}: the careful player misses three stars", level.Name));
    }
    return complaints;
}

std::vector<std::string> JudgeGame(std::span<const LevelRecord> levels) {
    std::vector<std::string> complaints = JudgeStars(levels);
    for (std::size_t i = 0; i < levels.size(); ++i) {
        for (const auto fault : Faults(levels[i], i))
            complaints.push_back(fmt::format("{}: {}", levels[i].Name, fault));
    }

    // min keeps the offset within the list when there are fewer than ten levels, and later is
    // empty then.
    const auto later = levels.subspan(std::min(kLevelsThatMayBeSpun, levels.size()));
    const auto spun = static_cast<std::size_t>(std::ranges::count_if(later, YieldsToSpinning));
    // Multiplied rather than divided, so that no remainder is lost. Of 20 later levels, 4 spun
    // ones give 20 and pass, while 5 give 25 and fail. An empty list passes.
    if (spun * kLevelsPerSpunLevel > later.size()) {
        complaints.push_back(fmt::format("plain spinning earns three stars on {} of the last {}", spun, later.size()));
    }
    return complaints;
}

std::vector<std::string> JudgeNewcomer(std::span<const LevelRecord> levels) {
    std::vector<std::string> complaints;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        for (std::size_t attempt = 0; attempt < levels[i].Newcomer.size(); ++attempt) {
            const Outcome& outcome = levels[i].Newcomer[attempt];
            // Outcome i was played at pace i, and at() throws if there are more outcomes than
            // paces. The limit of 2 is reached at index 30, so the first 31 paces need three stars
            // on the first level.
            const float pace = kNewcomerPaces.at(attempt);
            if (!outcome.IsWon) {
                complaints.push_back(
                    fmt::format("{}: the newcomer does not win it at {} times the hand's speed", levels[i].Name, pace));
            } else if (i == 0 && pace <= kFastestPaceForThreeStars && outcome.Stars < 3) {
                complaints.push_back(
                    fmt::format("{}: the newcomer earns only {} of three stars at {} times the hand's speed",
                                levels[i].Name, outcome.Stars, pace));
            }
        }
        // A lesson that waits for more once the hand has been followed twice leaves the newcomer wondering.
        const Outcome& gaveUp = levels[i].Mistaken.at(kGivingUp);
        // A loss is fine here, since it ends the level as well.
        if (!gaveUp.IsWon && !gaveUp.IsLost) {
            complaints.push_back(
                fmt::format("{}: it is still open {} s after two sweeps", levels[i].Name, kSecondsOfMistakes));
        }
    }
    return complaints;
}

std::vector<std::string> JudgeRamp(std::span<const LevelRecord> levels) {
    std::vector<std::string> complaints;
    std::vector<float> wins;
    // Kept as floats because they are compared with an average.
    for (const LevelRecord& level : levels) wins.push_back(static_cast<float>(BlindWins(level)));
    for (std::size_t i = 0; i < levels.size(); ++i) {
        if (i < kLevelsWithoutWall && wins[i] == 0) {
            complaints.push_back(fmt::format("{}: no blind player wins it", levels[i].Name));
        }
        // Held against fewer, a level would be judged by the one or two after it alone.
        if (i + kLevelsToCompare >= wins.size()) continue;
        // Of 23 levels, indexes 0 to 19 get this far, and index 19 is held against 20, 21 and 22.
        const auto after = std::span(wins).subspan(i + 1, kLevelsToCompare);
        const float usual = std::accumulate(after.begin(), after.end(), 0.0f) / static_cast<float>(after.size());
        // With 6, 7 and 8 wins after it the usual count is 7, so a level with 4 wins is reported
        // and one with 5 is not.
        if (wins[i] + kMuchFewerWins <= usual) {
            complaints.push_back(fmt::format("{}: {} blind players win it, against {:.1f} on the {} after it",
                                             levels[i].Name, wins[i], usual, after.size()));
        }
    }
    return complaints;
}

}  // namespace halvane::auto_player
