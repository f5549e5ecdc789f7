/*
 * Turns level files into attempts, has Run play them, and sorts the outcomes back into one
 * LevelRecord for each level. Plan lists the ordinary and newcomer attempts, each with the column
 * it belongs to, and RunTrials plays them all in one batch. The ramp goes through RunRamp instead,
 * in rounds, because what is played next depends on earlier wins. The tables recognise the kind of
 * trial by which columns of the first level are filled.
 */
#include "trials.h"

#include <algorithm>

#include "engine/math/math.h"
#include "verdict.h"

namespace halvane::auto_player {
namespace {

using test::Outcome;
using Column = std::vector<Outcome> LevelRecord::*;

constexpr unsigned kClumsySeeds = 5;
constexpr float kSecondsAlone = 10;
constexpr std::array kSpinningSpeeds{45.0f, 90.0f, 180.0f};
constexpr float kSecondsOfSpinning = 40;
// 8 radians a second turned into degrees, about -458. It is negative because clockwise is, as in
// SpunRight, and it has to agree with the "at 8 rad/s" of kMistakes.
constexpr float kWildSpinning = -8 * 180 / kPi;
constexpr int kSweepsBeforeGivingUp = 2;

// Attempts for one column are returned in the order their outcomes will have in it. The judges and
// tables find an outcome's pace or mistake by that position alone.
std::vector<std::pair<Column, Attempt>> Plan(const std::filesystem::path& file, const TrialOptions& options) {
    std::vector<std::pair<Column, Attempt>> plan;
    const auto add = [&](Column column, Attempt attempt) {
        attempt.LevelFile = file;
        plan.emplace_back(column, std::move(attempt));
    };
    if (options.Newcomer) {
        for (const float pace : kNewcomerPaces) add(&LevelRecord::Newcomer, {.Player = test::Newcomer{pace}});
        // Same order as kMistakes, whose texts head the table's columns. The one that gives up
        // must stay at kGivingUp, where JudgeNewcomer looks for it.
        const std::array<test::AnyPlayer, kMistakes.size()> mistakes{test::Newcomer{.IsReversed = true},
                                                                     test::Spinner(kWildSpinning),
                                                                     test::Newcomer{.Sweeps = kSweepsBeforeGivingUp}};
        for (const auto& player : mistakes) {
            add(&LevelRecord::Mistaken, {.Player = player, .TimeLimit = kSecondsOfMistakes});
        }
        return plan;
    }
    // Each repeat starts one frame later than the one before: three repeats wait 0, 1 and 2
    // frames. Without the shift they would be the same attempt again.
    for (int repeat = 0; repeat < options.Repeats; ++repeat) {
        add(&LevelRecord::Careful, {.Player = test::CarefulPlayer(), .FramesToWait = repeat});
    }
    // The remaining columns stay empty then, which PrintTable takes as the sign to leave them out.
    if (!options.AllPlayers) return plan;

    for (const float rate : {30.0f, 144.0f}) {
        add(&LevelRecord::OtherRates, {.Player = test::CarefulPlayer(), .FrameRate = rate});
    }
    // A spinner of speed 0 never turns the level, so what happens to the rings in that time is the
    // level's own doing.
    add(&LevelRecord::Alone, {.Player = test::Spinner(0), .TimeLimit = kSecondsAlone});
    for (unsigned seed = 1; seed <= kClumsySeeds; ++seed) {
        add(&LevelRecord::Clumsy, {.Player = test::ClumsyPlayer(seed)});
    }
    for (const float speed : kSpinningSpeeds) {
        add(&LevelRecord::SpunLeft, {.Player = test::Spinner(speed), .TimeLimit = kSecondsOfSpinning});
        add(&LevelRecord::SpunRight, {.Player = test::Spinner(-speed), .TimeLimit = kSecondsOfSpinning});
    }
    add(&LevelRecord::Spilling, {.Player = test::SpillingPlayer()});
    return plan;
}

// A digit for each attempt, or a dash when the level was still open at the end.
std::string Stars(std::span<const Outcome> outcomes) {
    // A win with three stars, an open level and a loss without stars give "3-0". The digit is
    // computed from '0', so it holds for counts up to 9.
    std::string text;
    for (const Outcome& outcome : outcomes) text += outcome.IsWon || outcome.IsLost ? char('0' + outcome.Stars) : '-';
    return text;
}

// A blind player who has won a level tries it no more, so each round plays only the tries that are still wanted.
std::vector<LevelRecord> RunRamp(std::span<const std::filesystem::path> levelFiles, unsigned processes) {
    // Blind is one flat list in which player p's tries start at p * kTries. It gets its full size
    // up front, so the pointers kept in destinations stay valid while the rounds run.
    const auto players = test::BlindPlayers();
    constexpr std::size_t kTries = test::kTries.size();
    std::vector<LevelRecord> levels(levelFiles.size());
    for (std::size_t i = 0; i < levels.size(); ++i) {
        levels[i].Name = levelFiles[i].stem();
        levels[i].Blind.resize(players.size() * kTries);
    }
    // A round has to be played to its end before the next is planned, since its wins decide who
    // plays on.
    for (std::size_t round = 0; round < kTries; ++round) {
        std::vector<Attempt> attempts;
        std::vector<Outcome*> destinations;
        for (std::size_t i = 0; i < levels.size(); ++i) {
            for (std::size_t player = 0; player < players.size(); ++player) {
                // In round 0 the tries before it are an empty span, so each player gets a first
                // try. Later, one win among the earlier tries is enough to be left out.
                const auto tries = std::span(levels[i].Blind).subspan(player * kTries, kTries);
                if (std::ranges::any_of(tries.first(round), &Outcome::IsWon)) continue;
                attempts.push_back({.LevelFile = levelFiles[i],
                                    .Player = players[player].ForTry(test::kTries[round]),
                                    .TimeLimit = kSecondsOfATry});
                destinations.push_back(&tries[round]);
            }
        }
        const std::vector<Outcome> outcomes = Run(attempts, processes);
        // attempts and destinations were filled side by side, so outcome i belongs to destination
        // i.
        for (std::size_t i = 0; i < outcomes.size(); ++i) *destinations[i] = outcomes[i];
    }
    return levels;
}

// A digit for each blind player, grouped by kind, or a dash when it won no try.
std::string BlindRow(const LevelRecord& level, std::span<const test::BlindPlayer> players) {
    std::string text;
    const auto stars = BlindStars(level);
    for (std::size_t i = 0; i < players.size(); ++i) {
        // A gap is set only where the kind changes, so players of one kind must stand next to each
        // other.
        if (i > 0 && players[i].Kind != players[i - 1].Kind) text += ' ';
        text += stars[i] ? char('0' + *stars[i]) : '-';
    }
    return text;
}

void PrintRampTable(std::span<const LevelRecord> levels) {
    const auto players = test::BlindPlayers();
    std::string kinds;
    // Each kind is named once, at its first player, and padded to the number of its players plus
    // one space. That matches the groups of BlindRow: a kind of four takes four digits and the
    // gap.
    for (std::size_t i = 0; i < players.size(); ++i) {
        if (i > 0 && players[i].Kind == players[i - 1].Kind) continue;
        const auto size = std::ranges::count(players, players[i].Kind, &test::BlindPlayer::Kind);
        kinds += fmt::format("{:<{}} ", players[i].Kind, std::max<std::ptrdiff_t>(size, 1));
    }
    fmt::print("{:>3}  {:<14} {:>5} {:>5}  {}\n", "", "level", "rings", "wins", kinds);
    for (int number = 0; const LevelRecord& level : levels) {
        // The first player's first try is played on each level, so its ring count can be relied
        // on.
        fmt::print("{:>3}  {:<14} {:>5} {:>5}  {}\n", ++number, level.Name, level.Blind.front().Rings, BlindWins(level),
                   BlindRow(level, players));
    }
}

// For a level that was still open: the rings on the rod and the stars so far.
std::string Describe(const Outcome& outcome) {
    if (outcome.IsWon) return fmt::format("won {} in {:.1f} s", outcome.Stars, outcome.Seconds);
    if (outcome.IsLost) return fmt::format("lost in {:.1f} s", outcome.Seconds);
    return fmt::format("open, {} on, {} so far", outcome.RingsOnRod, outcome.Stars);
}

}  // namespace

std::vector<std::optional<int>> BlindStars(const LevelRecord& level) {
    std::vector<std::optional<int>> stars;
    // Steps from one player's tries to the next. A player with an open try, then a win with two
    // stars, gives 2, and the slots left unplayed after the win are not reached.
    for (std::size_t first = 0; first < level.Blind.size(); first += test::kTries.size()) {
        const auto tries = std::span(level.Blind).subspan(first, test::kTries.size());
        const auto won = std::ranges::find_if(tries, &Outcome::IsWon);
        stars.push_back(won != tries.end() ? std::optional(won->Stars) : std::nullopt);
    }
    return stars;
}

std::size_t BlindWins(const LevelRecord& level) {
    return static_cast<std::size_t>(
        std::ranges::count_if(BlindStars(level), [](auto stars) { return stars.has_value(); }));
}

std::vector<std::filesystem::path> DefaultLevels(const TrialOptions& options) {
    std::vector<std::filesystem::path> files = ShippedLevels();
    // min keeps resize from growing a short list with empty paths. The ramp takes 20 + 3 = 23
    // levels, the last three only to compare with.
    if (options.Newcomer) files.resize(std::min(files.size(), kTeachingLevels));
    if (options.Ramp) files.resize(std::min(files.size(), kRampLevels + kLevelsToCompare));
    return files;
}

// All levels share one batch, so the processes stay busy across levels instead of waiting at the
// end of each.
std::vector<LevelRecord> RunTrials(std::span<const std::filesystem::path> levelFiles, const TrialOptions& options) {
    if (options.Ramp) return RunRamp(levelFiles, options.Processes);
    std::vector<LevelRecord> levels(levelFiles.size());
    std::vector<Attempt> attempts;
    std::vector<std::vector<Outcome>*> destinations;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        levels[i].Name = levelFiles[i].stem();
        for (auto& [column, attempt] : Plan(levelFiles[i], options)) {
            attempts.push_back(std::move(attempt));
            // Points to the column, not to an outcome in it. The column may grow later, but levels
            // must not be resized from here on.
            destinations.push_back(&(levels[i].*column));
        }
    }
    const std::vector<Outcome> outcomes = Run(attempts, options.Processes);
    // Appending in the order of the plan gives each column its attempts in that same order.
    for (std::size_t i = 0; i < outcomes.size(); ++i) destinations[i]->push_back(outcomes[i]);
    return levels;
}

void PrintNewcomerTable(std::span<const LevelRecord> levels) {
    fmt::print("{:>3}  {:<14} {:>5}  newcomer at {} to {} times the hand's speed\n", "", "level", "rings",
               kNewcomerPaces.front(), kNewcomerPaces.back());
    // One digit for each pace, slowest first, so the position of a dash tells at which pace the
    // level stayed open.
    for (int number = 0; const LevelRecord& level : levels) {
        fmt::print("{:>3}  {:<14} {:>5}  {}\n", ++number, level.Name, level.Newcomer.front().Rings,
                   Stars(level.Newcomer));
    }
    fmt::print("\n{:>3}  {:<14}", "", "mistaken");
    for (const auto mistake : kMistakes) fmt::print("  {:<22}", mistake);
    for (int number = 0; const LevelRecord& level : levels) {
        // The newline comes first because the heading was left without one, and the last row is
        // closed after the loop.
        fmt::print("\n{:>3}  {:<14}", ++number, level.Name);
        for (const Outcome& outcome : level.Mistaken) fmt::print("  {:<22}", Describe(outcome));
    }
    fmt::print("\n");
}

void PrintTable(std::span<const LevelRecord> levels) {
    // levels must not be empty. Blind has to be asked about first: a ramp record has no careful
    // outcomes either and would otherwise be printed as a newcomer's.
    if (!levels.front().Blind.empty()) return PrintRampTable(levels);
    if (levels.front().Careful.empty()) return PrintNewcomerTable(levels);
    const bool hasAllPlayers = !levels.front().Clumsy.empty();
    // 7 is the length of "careful", and more repeats than that widen the column.
    const std::size_t width = std::max<std::size_t>(levels.front().Careful.size(), 7);
    // Takes the headings as well as the values, so both get the same widths. The cells in others
    // are dropped unless all players were tried.
    const auto printRow = [&](auto number, auto name, auto rings, auto seconds, auto careful, auto... others) {
        fmt::print("{:>3}  {:<14} {:>5} {:>8}  {:<{}}", number, name, rings, seconds, careful, width);
        if (hasAllPlayers) (fmt::print("  {:<8}", others), ...);
        fmt::print("\n");
    };
    printRow("", "level", "rings", "seconds", "careful", "30, 144", "clumsy", "spinning", "spilling");
    for (int number = 0; const LevelRecord& level : levels) {
        // Seconds come from the first careful attempt alone, while the stars show all of them.
        const Outcome& first = level.Careful.front();
        printRow(++number, level.Name, first.Rings, fmt::format("{:.1f}", first.Seconds), Stars(level.Careful),
                 Stars(level.OtherRates), Stars(level.Clumsy), Stars(level.SpunLeft) + ' ' + Stars(level.SpunRight),
                 Stars(level.Spilling));
    }
}

}  // namespace halvane::auto_player
