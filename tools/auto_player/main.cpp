// Plays levels in the real app, without a window, and prints their stars. See README.md.
#include <thread>

#include <CLI/CLI.hpp>

#include "verdict.h"

// Reads the options, runs the trials, prints their table and then the complaints of one set of
// rules. The order matters: the default levels depend on the parsed options, and the judges read
// columns that only the matching trials fill. Complaints and exceptions both end in a failing exit
// code, so a script can rely on it.
int main(int argc, char** argv) try {
    using namespace halvane::auto_player;

    std::vector<std::filesystem::path> files;
    // hardware_concurrency may return 0 when the count is unknown.
    TrialOptions options{.Processes = std::max(std::thread::hardware_concurrency(), 1u)};
    bool prove = false;

    CLI::App command(
        "Plays Belvex levels through the pointer. Fails unless the careful player earns every star, or with "
        "--newcomer unless the newcomer wins, or with --ramp unless the levels climb gently for players who do not "
        "look.");
    auto* const given = command.add_option("levels", files, "Level files; otherwise the shipped index");
    given->check(CLI::ExistingFile);
    auto* const allPlayers = command.add_flag("--all-players", options.AllPlayers, "Try every kind of player");
    // Its rules go by a level's place in the shipped list, so levels given by hand are excluded.
    auto* const proof =
        command.add_flag("--prove", prove, "Try every player on the shipped index, and apply every rule")
            ->excludes(given);
    command
        .add_flag("--newcomer", options.Newcomer,
                  "Try only the newcomer, at each pace, on the levels given or else on the first shipped ones")
        ->excludes(proof, allPlayers);
    command
        .add_flag("--ramp", options.Ramp,
                  "Try only the blind players, on the levels given or else on the first twenty shipped ones and the "
                  "three after them")
        ->excludes(proof, allPlayers, "--newcomer");
    // At least one attempt is needed, since the table and the rules read the first careful
    // outcome.
    command.add_option("--repeat", options.Repeats, "Attempts by the careful player")->check(CLI::PositiveNumber);
    command.add_option("-j,--jobs", options.Processes, "Processes at once")->check(CLI::PositiveNumber);
    CLI11_PARSE(command, argc, argv);
    // JudgeGame reads the columns of all the players, which are filled only with this option.
    options.AllPlayers |= prove;

    if (files.empty()) files = DefaultLevels(options);
    const auto levels = RunTrials(files, options);
    PrintTable(levels);
    const auto complaints = options.Newcomer ? JudgeNewcomer(levels)
                            : options.Ramp   ? JudgeRamp(levels)
                            : prove          ? JudgeGame(levels)
                                             : JudgeStars(levels);
    for (const std::string& complaint : complaints) fmt::print("{}\n", complaint);
    return complaints.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
}
