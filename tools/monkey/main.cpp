// Plays the real app at random, without a window, and checks that nothing breaks or is lost. See README.md.
#include <CLI/CLI.hpp>
#include <sys/wait.h>
#include <unistd.h>

#include "actions.h"
#include "calm_player.h"

namespace halvane::monkey {
namespace {

struct Options {
    int FirstSeed = 1;
    int Runs = 1;
    double Minutes = 5;
    bool IsTraced = false;
    std::filesystem::path Screenshot;
};

// A restart would hide a dead end, so the calm player takes over every now and then.
void Roam(World& world, double seconds) {
    world.Begin();
    while (world.Seconds() < seconds) {
        const double until = std::min(world.Seconds() + world.Dice().Float(10, 90), seconds);
        while (world.Seconds() < until) ActAtRandom(world);
        FindTheWayToTheRod(world);
    }
    PlayAWholeLevel(world);
    world.End(Ledger::Moment::Quit);
}

bool Run(int seed, const Options& options) {
    World world(seed, options.IsTraced);
    try {
        Roam(world, options.Minutes * 60);
        fmt::print("seed {}: {:.1f} s, {}\n", seed, world.Seconds(), world.Books().Summary());
        return true;
    } catch (const std::exception& error) {
        fmt::print("seed {}: after {:.2f} s: {}\n", seed, world.Seconds(), error.what());
        if (!options.Screenshot.empty()) world.Screenshot(options.Screenshot);
        return false;
    }
}

// In a process of its own, so that the seed is also named after a crash or a sanitizer's report.
bool RunApart(int seed, const Options& options) {
    const pid_t child = fork();
    if (child == 0) std::exit(Run(seed, options) ? EXIT_SUCCESS : EXIT_FAILURE);
    int status = 0;
    return child > 0 && waitpid(child, &status, 0) == child && status == 0;
}

}  // namespace
}  // namespace halvane::monkey

// NOLINTNEXTLINE(bugprone-exception-escape): a stray exception is a find, and should abort where it was thrown
int main(int argc, char** argv) {
    halvane::monkey::Options options;
    CLI::App command("Plays Belvex at random. Fails when it breaks, gets stuck or loses something of the player's.");
    command.add_option("--seed", options.FirstSeed, "Of the first run; the others count on from it");
    command.add_option("--runs", options.Runs, "Each with a fresh data folder")->check(CLI::PositiveNumber);
    command.add_option("--minutes", options.Minutes, "Simulated, for each run")->check(CLI::PositiveNumber);
    command.add_flag("--trace", options.IsTraced, "Print every action and the app's log");
    command.add_option("--screenshot", options.Screenshot, "A PNG file for the screen at a failure");
    CLI11_PARSE(command, argc, argv);

    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    int failures = 0;
    for (int run = 0; run < options.Runs; ++run) {
        const int seed = options.FirstSeed + run;
        if (halvane::monkey::RunApart(seed, options)) continue;
        ++failures;
        fmt::print("FAILED. To replay: {} --seed {} --minutes {} --trace\n", argv[0], seed, options.Minutes);
    }
    return failures == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
