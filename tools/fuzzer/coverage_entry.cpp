// The same targets under libFuzzer, which steers by the code that each input reaches. See README.md.
//
// FUZZ_TARGET names the target. An input is written as the fuzzer saves a find: the name of a sample on the first
// line, then the content; so a find of either can be replayed with `fuzzer TARGET --replay FILE`.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <vector>

#include <fmt/core.h>

#include "target.h"

// The graphics driver that SDL unloads as the app quits takes with it the record of what it allocated, so that
// LeakSanitizer would blame every run of an app target for its leaks, and without a stack. Modules stay loaded, as they
// do in a game that runs once. The plain fuzzer checks the same targets for leaks without this.
extern "C" int dlclose(void*) {  // NOLINT(readability-inconsistent-declaration-parameter-name): libc's own
    return 0;
}

// libFuzzer's own mutations, offered to a custom mutator.
extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace halvane::fuzzer {
namespace {

const Target& Chosen() {
    static const Target target = [] {
        const char* const name = std::getenv("FUZZ_TARGET");
        std::vector<Target> targets = AllTargets();
        for (Target& target : targets) {
            if (name && target.Name == name) return std::move(target);
        }
        std::string known;
        for (const Target& target : targets) known += " " + target.Name;
        fmt::print(stderr, "Set FUZZ_TARGET to one of:{}\n", known);
        std::exit(EXIT_FAILURE);
    }();
    return target;
}

std::string Written(const Input& input) {
    return input.Name + '\n' + input.Content;
}

// None when the first line names no sample of the target: the name says which file the content stands for.
std::optional<Input> Read(std::string_view data) {
    const std::size_t end = data.find('\n');
    if (end == std::string_view::npos) return std::nullopt;
    Input input{std::string(data.substr(0, end)), std::string(data.substr(end + 1))};
    const auto& samples = Chosen().Samples;
    if (std::ranges::find(samples, input.Name, &Input::Name) == samples.end()) return std::nullopt;
    return input;
}

}  // namespace
}  // namespace halvane::fuzzer

using namespace halvane::fuzzer;

// With FUZZ_SEEDS set to a folder, writes the target's samples there as the first corpus, and stops. libFuzzer reads
// its options after this, so a target that shares an app gets its search for leaks switched off here; an option on the
// command line still wins, since it comes later.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    const Target& target = Chosen();
    if (target.SharesAnApp) {
        static char noLeakSearch[] = "-detect_leaks=0";
        static std::vector<char*> arguments(*argv, *argv + *argc);
        arguments.insert(arguments.begin() + 1, noLeakSearch);
        arguments.push_back(nullptr);
        *argc = static_cast<int>(arguments.size()) - 1;
        *argv = arguments.data();
    }
    if (const char* const folder = std::getenv("FUZZ_SEEDS")) {
        std::filesystem::create_directories(folder);
        int index = 0;
        for (const Input& sample : target.Samples) {
            std::ofstream(std::filesystem::path(folder) / fmt::format("{}-{}", target.Name, index++), std::ios::binary)
                << Written(sample);
        }
        std::exit(EXIT_SUCCESS);
    }
    return 0;
}

// A refusal is as good as an acceptance; an exception that escapes, a crash or a sanitizer's report is a find.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto input = Read({reinterpret_cast<const char*>(data), size});
    if (!input) return -1;
    Chosen().Use(*input);
    return 0;
}

// A third of the time the target's own spoiling of the input, which knows its format and keeps checksums right; a
// third of the time that of a fresh sample; otherwise libFuzzer's changes to the content.
extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned seed) {
    const Target& target = Chosen();
    Mutator mutator(static_cast<int>(seed));
    Input input = Read({reinterpret_cast<const char*>(data), size}).value_or(mutator.Pick(target.Samples));
    const std::size_t way = seed % 3;
    if (way < 2) {
        input.Content = target.Spoil(mutator, way == 0 ? input : mutator.Pick(target.Samples));
    } else {
        const std::size_t room = maxSize > input.Name.size() + 1 ? maxSize - input.Name.size() - 1 : 0;
        const std::size_t kept = std::min(input.Content.size(), room);
        input.Content.resize(room);
        input.Content.resize(LLVMFuzzerMutate(reinterpret_cast<std::uint8_t*>(input.Content.data()), kept, room));
    }
    const std::string written = Written(input).substr(0, maxSize);
    std::copy(written.begin(), written.end(), data);
    return written.size();
}
