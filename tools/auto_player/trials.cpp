#include "trials.h"

#include "engine/math/math.h"

namespace halvane::auto_player {
namespace {

using test::Outcome;
using Column = std::vector<Outcome> LevelRecord::*;

constexpr unsigned kClumsySeeds = 5;
constexpr float kSecondsAlone = 10;
constexpr std::array kSpinningSpeeds{45.0f, 90.0f, 180.0f};
constexpr float kSecondsOfSpinning = 40;
constexpr float kWildSpinning = -8 * 180 / kPi;
constexpr int kSweepsBeforeGivingUp = 2;

std::vector<std::pair<Column, Attempt>> Plan(const std::filesystem::path& file, const TrialOptions& options) {
    std::vector<std::pair<Column, Attempt>> plan;
    const auto add = [&](Column column, Attempt attempt) {
        attempt.LevelFile = file;
        plan.emplace_back(column, std::move(attempt));
    };
    if (options.Newcomer) {
        for (const float pace : kNewcomerPaces) add(&LevelRecord::Newcomer, {.Player = test::Newcomer{pace}});
        const std::array<Attempt::Kind, kMistakes.size()> mistakes{test::Newcomer{.Backwards = true},
                                                                   test::Spinner(kWildSpinning),
                                                                   test::Newcomer{.Sweeps = kSweepsBeforeGivingUp}};
        for (const auto& player : mistakes) {
            add(&LevelRecord::Mistaken, {.Player = player, .TimeLimit = kSecondsOfMistakes});
        }
        return plan;
    }
    for (int repeat = 0; repeat < options.Repeats; ++repeat) {
        add(&LevelRecord::Careful, {.Player = test::CarefulPlayer(), .FramesToWait = repeat});
    }
    if (!options.AllPlayers) return plan;

    for (const float rate : {30.0f, 144.0f}) {
        add(&LevelRecord::OtherRates, {.Player = test::CarefulPlayer(), .FrameRate = rate});
    }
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
    std::string text;
    for (const Outcome& outcome : outcomes) text += outcome.IsWon || outcome.IsLost ? char('0' + outcome.Stars) : '-';
    return text;
}

// For a level that was still open: the rings on the rod and the stars so far.
std::string Describe(const Outcome& outcome) {
    if (outcome.IsWon) return fmt::format("won {} in {:.1f} s", outcome.Stars, outcome.Seconds);
    if (outcome.IsLost) return fmt::format("lost in {:.1f} s", outcome.Seconds);
    return fmt::format("open, {} on, {} so far", outcome.RingsOnRod, outcome.Stars);
}

}  // namespace

std::vector<LevelRecord> RunTrials(std::span<const std::filesystem::path> levelFiles, const TrialOptions& options) {
    std::vector<LevelRecord> levels(levelFiles.size());
    std::vector<Attempt> attempts;
    std::vector<std::vector<Outcome>*> destinations;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        levels[i].Name = levelFiles[i].stem();
        for (auto& [column, attempt] : Plan(levelFiles[i], options)) {
            attempts.push_back(std::move(attempt));
            destinations.push_back(&(levels[i].*column));
        }
    }
    const std::vector<Outcome> outcomes = Run(attempts, options.Processes);
    for (std::size_t i = 0; i < outcomes.size(); ++i) destinations[i]->push_back(outcomes[i]);
    return levels;
}

void PrintNewcomerTable(std::span<const LevelRecord> levels) {
    fmt::print("{:>3}  {:<14} {:>5}  newcomer at {} to {} times the hand's speed\n", "", "level", "rings",
               kNewcomerPaces.front(), kNewcomerPaces.back());
    for (int number = 0; const LevelRecord& level : levels) {
        fmt::print("{:>3}  {:<14} {:>5}  {}\n", ++number, level.Name, level.Newcomer.front().Rings,
                   Stars(level.Newcomer));
    }
    fmt::print("\n{:>3}  {:<14}", "", "mistaken");
    for (const auto mistake : kMistakes) fmt::print("  {:<22}", mistake);
    for (int number = 0; const LevelRecord& level : levels) {
        fmt::print("\n{:>3}  {:<14}", ++number, level.Name);
        for (const Outcome& outcome : level.Mistaken) fmt::print("  {:<22}", Describe(outcome));
    }
    fmt::print("\n");
}

void PrintTable(std::span<const LevelRecord> levels) {
    if (levels.front().Careful.empty()) return PrintNewcomerTable(levels);
    const bool hasAllPlayers = !levels.front().Clumsy.empty();
    const std::size_t width = std::max<std::size_t>(levels.front().Careful.size(), 7);
    const auto printRow = [&](auto number, auto name, auto rings, auto seconds, auto careful, auto... others) {
        fmt::print("{:>3}  {:<14} {:>5} {:>8}  {:<{}}", number, name, rings, seconds, careful, width);
        if (hasAllPlayers) (fmt::print("  {:<8}", others), ...);
        fmt::print("\n");
    };
    printRow("", "level", "rings", "seconds", "careful", "30, 144", "clumsy", "spinning", "spilling");
    for (int number = 0; const LevelRecord& level : levels) {
        const Outcome& first = level.Careful.front();
        printRow(++number, level.Name, first.Rings, fmt::format("{:.1f}", first.Seconds), Stars(level.Careful),
                 Stars(level.OtherRates), Stars(level.Clumsy), Stars(level.SpunLeft) + ' ' + Stars(level.SpunRight),
                 Stars(level.Spilling));
    }
}

}  // namespace halvane::auto_player
