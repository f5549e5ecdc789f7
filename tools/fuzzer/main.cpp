// Feeds spoilt input to every reader of outside data. See README.md.
#include <CLI/CLI.hpp>

#include "campaign.h"
#include "engine/log/log.h"

// NOLINTNEXTLINE(bugprone-exception-escape): a stray exception is a find, and should abort where it was thrown
int main(int argc, char** argv) {
    using namespace halvane;
    using namespace halvane::fuzzer;

    std::vector<Target> targets = AllTargets();
    std::vector<std::string> known, chosen;
    for (const Target& target : targets) known.push_back(target.Name);
    CampaignOptions options;
    std::filesystem::path saved;

    CLI::App command("Feeds spoilt input to the game's readers. Fails on a crash, a hang or a stray exception.");
    auto* const given = command.add_option("targets", chosen, "Otherwise all")->check(CLI::IsMember(known));
    command.add_option("--seconds", options.Seconds, "For each target; otherwise a few runs");
    command.add_option("--seed", options.Seed, "Another seed makes other inputs");
    command.add_option("--finds", options.FindsFolder, "The folder for the inputs that fail");
    // Needs a named target because the text of a saved file gives only the sample's name and the
    // content, not the target they belong to.
    command.add_option("--replay", saved, "Use a saved input, and print the log")
        ->check(CLI::ExistingFile)
        ->needs(given);
    // Returns from main on a bad command line or a call for help, so the names below have passed
    // their check.
    CLI11_PARSE(command, argc, argv);

    int failures = 0;
    for (const std::string& name : chosen.empty() ? known : chosen) {
        // The search cannot come up empty: a name is either from `known` itself or has passed
        // IsMember.
        const Target& target = *std::ranges::find(targets, name, &Target::Name);
        if (saved.empty()) {
            const Tally tally = RunCampaign(target, options);
            fmt::print("{:<11}{:>8} runs{:>8} accepted{:>4} failed\n", name, tally.Runs, tally.Accepted,
                       tally.Failures);
            failures += tally.Failures;
        } else {
            // Lives to the end of this block, and so covers the whole replay, which runs in this
            // process.
            const engine::LogSink log(
                [](engine::LogLevel, std::string_view line) { fmt::print(stderr, "{}\n", line); });
            // A refusal is no failure here and leaves the exit status alone; a crash or a hang
            // ends the process itself.
            fmt::print("{}\n", Replay(target, saved) ? "Accepted" : "Refused");
        }
    }
    return failures == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
