#include "campaign.h"

#include <chrono>
#include <csignal>
#include <fstream>
#include <memory>

#include <fmt/core.h>
#include <sys/mman.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/temporary_folder.h"

namespace halvane::fuzzer {
namespace {

using WallClock = std::chrono::steady_clock;

// The first counts processor time, so a busy machine does not look like a hang. The second catches a wait for nothing.
constexpr int kBusySecondsOfAHang = 20;
constexpr unsigned kSecondsOfAHang = 300;

void OnHang(int) {
    constexpr std::string_view kMessage = "The input hangs\n";
    std::ignore = write(STDERR_FILENO, kMessage.data(), kMessage.size());
    std::abort();
}

bool UseWatched(const Target& target, const Input& input) {
    for (const int signal : {SIGPROF, SIGALRM}) std::signal(signal, OnHang);
    const itimerval limit{.it_value = {.tv_sec = kBusySecondsOfAHang}};
    setitimer(ITIMER_PROF, &limit, nullptr);
    alarm(kSecondsOfAHang);
    return target.Use(input);
}

// The first run leaves its sample unspoilt, to show that the target can accept anything at all.
Input MakeInput(const Target& target, int seed, int run) {
    Mutator mutator(engine::RandomGenerator(seed).NextInt() ^ run);
    const Input& sample = mutator.Pick(target.Samples);
    return run == 0 ? sample : Input{sample.Name, target.Spoil(mutator, sample)};
}

void Save(const Target& target, const CampaignOptions& options, int run) {
    const Input input = MakeInput(target, options.Seed, run);
    const auto file = absolute(options.FindsFolder) / fmt::format("{}-{}-{}", target.Name, options.Seed, run);
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << input.Name << '\n' << input.Content;
    fmt::print(stderr, "FAILED on {}; to see it again: fuzzer {} --replay {}\n", input.Name, target.Name,
               file.string());
}

std::shared_ptr<Tally> MakeTallySharedWithChildren() {
    void* const memory = mmap(nullptr, sizeof(Tally), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) throw std::bad_alloc();
    return {new (memory) Tally, [](Tally* tally) { munmap(tally, sizeof(Tally)); }};
}

// Whether it ended well. What it leaves in temporary folders is removed either way.
bool RunInChild(const std::function<void()>& work) {
    auto scratch = std::make_unique<test::TemporaryFolder>();
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child < 0) throw std::runtime_error("Could not start a process");
    if (child == 0) {
        setenv("TMPDIR", scratch->Path().c_str(), 1);
        [&]() noexcept { work(); }();
        std::exit(EXIT_SUCCESS);
    }
    int status = 0;
    return waitpid(child, &status, 0) == child && status == 0;
}

}  // namespace

Tally RunCampaign(const Target& target, const CampaignOptions& options) {
    const auto tally = MakeTallySharedWithChildren();
    const auto end = WallClock::now() + std::chrono::seconds(options.Seconds);
    const auto goesOn = [&] { return options.Seconds > 0 ? WallClock::now() < end : tally->Runs <= target.QuickRuns; };
    const auto work = [&] {
        while (goesOn()) {
            const int run = tally->Runs++;
            tally->Accepted += UseWatched(target, MakeInput(target, options.Seed, run));
            if (tally->Accepted == 0) throw std::logic_error("The unspoilt sample was refused");
        }
    };
    // A leak shows only as the child ends, and so is put down to its last input.
    while (goesOn() && !RunInChild(work)) {
        ++tally->Failures;
        Save(target, options, tally->Runs - 1);
        if (tally->Accepted == 0) break;
    }
    return *tally;
}

bool Replay(const Target& target, const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    Input input;
    std::getline(stream, input.Name);
    input.Content.assign(std::istreambuf_iterator<char>(stream), {});
    return UseWatched(target, input);
}

}  // namespace halvane::fuzzer
