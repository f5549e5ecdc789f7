/*
 * Plays attempts in forked child processes and gathers their outcomes through memory that parent
 * and children share. Run forks one child for each attempt, and the child goes through PlayAndExit
 * and Play, writes its outcome into its own slot and ends without returning. The parent only
 * counts children, reaps them and reads the slots once all have ended. A failure travels as an
 * exit status, with the reason already printed to stderr by the child.
 */
#include "attempts.h"

#include <fstream>
#include <map>

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include "games/belvex/level/level_files.h"

namespace halvane::auto_player {
namespace {

using test::Outcome;

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path);
    // Completed by PlayAndExit, which prints the level's path and a colon in front of it.
    if (!file) throw std::runtime_error("it cannot be opened");
    return {std::istreambuf_iterator(file), {}};
}

// The level is the only one in the index, so that a new player meets it first.
Outcome Play(const Attempt& attempt) {
    test::AppHarness app;
    app.WriteAsset("Belvex/_names.json", R"({"LevelNames": ["level"]})");
    app.WriteAsset("Belvex/level.json", ReadFile(attempt.LevelFile));
    app.SetFrameRate(attempt.FrameRate);
    const auto checkLog = [&] {
        if (const auto errors = app.Log().Errors(); !errors.empty()) throw std::runtime_error(errors.front());
    };

    // The assets and the frame rate are set before the start. Errors logged while starting end the
    // attempt here, ahead of the wait for the button.
    app.Start();
    checkLog();
    app.AdvanceUntil([&] { return app.IsShown("PlayButton"); });
    app.Advance(1);
    app.Tap("PlayButton");
    app.Advance(1);
    app.Step(attempt.FramesToWait);
    const Outcome outcome =
        std::visit([&](const auto& player) { return test::PlayLevel(app, player, attempt.TimeLimit); }, attempt.Player);
    checkLog();
    return outcome;
}

// Runs in the child and must not return, or the child would go on with the parent's loop and fork
// children itself. _exit leaves out exit handlers and the flushing of buffers that were copied
// from the parent.
[[noreturn]] void PlayAndExit(const Attempt& attempt, Outcome& outcome) {
    try {
        outcome = Play(attempt);
        _exit(EXIT_SUCCESS);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", attempt.LevelFile.string(), error.what());
        _exit(EXIT_FAILURE);
    }
}

// Outcomes in memory that child processes write to as well.
std::shared_ptr<Outcome[]> SharedOutcomes(std::size_t count) {
    // The parent reads the raw bytes a child wrote, so an outcome may not hold anything that lives
    // in the child's own heap.
    static_assert(std::is_trivially_copyable_v<Outcome>);
    // mmap refuses a length of zero, so an empty list still maps room for one outcome.
    const std::size_t bytes = std::max(count, std::size_t{1}) * sizeof(Outcome);
    void* const memory = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) throw std::system_error(errno, std::generic_category(), "mmap");
    return {static_cast<Outcome*>(memory), [bytes](Outcome* outcomes) { munmap(outcomes, bytes); }};
}

}  // namespace

std::vector<std::filesystem::path> ShippedLevels() {
    const test::EngineHarness engine;
    std::vector<std::filesystem::path> files;
    for (const std::string& name : belvex::LoadLevelInfo().LevelNames) {
        files.push_back(std::filesystem::path(BELVEX_LEVELS_FOLDER) / (name + ".json"));
    }
    return files;
}

std::vector<Outcome> Run(std::span<const Attempt> attempts, unsigned processes) {
    const auto outcomes = SharedOutcomes(attempts.size());
    std::map<pid_t, const Attempt*> running;
    const Attempt* broken = nullptr;
    const auto waitForOne = [&] {
        int status = 0;
        const auto ended = running.extract(wait(&status));
        // The status is nonzero both for EXIT_FAILURE and for a child killed by a signal, so
        // crashes count too. When several fail, the last one reaped is named.
        if (ended && status != 0) broken = ended.mapped();
    };

    // A failure stops further forks, but the children already running are still reaped below
    // before it is thrown.
    for (std::size_t i = 0; i < attempts.size() && !broken; ++i) {
        const pid_t child = fork();
        if (child == 0) PlayAndExit(attempts[i], outcomes[i]);
        if (child < 0) throw std::system_error(errno, std::generic_category(), "fork");
        running[child] = &attempts[i];
        // With four processes, the fourth fork fills the map and one child must end before the
        // fifth starts. Zero behaves like one.
        if (running.size() >= processes) waitForOne();
    }
    while (!running.empty()) waitForOne();
    if (broken) throw std::runtime_error(fmt::format("{} could not be played", broken->LevelFile.string()));
    return {outcomes.get(), outcomes.get() + attempts.size()};
}

}  // namespace halvane::auto_player
