// A target is one kind of outside input: where good samples come from, how to spoil them and how to use the result.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "mutator.h"

namespace halvane::fuzzer {

struct Input {
    std::string Name;  // of the file in the assets, or else a label
    std::string Content;
};

struct Target {
    std::string Name;
    std::vector<Input> Samples;
    std::function<std::string(Mutator&, const Input& sample)> Spoil;
    // False when the input was refused as it should be. Any exception is a failure.
    std::function<bool(const Input&)> Use;
    int QuickRuns = 0;  // besides the unspoilt one; about a second under the sanitizers
};

// Those that call one reader, and those that start the whole app.
std::vector<Target> ReaderTargets();
std::vector<Target> AppTargets();

// The shipped files in that folder of the assets whose names end so, in order.
std::vector<Input> ShippedFiles(std::string_view folder, std::string_view ending = {});

}  // namespace halvane::fuzzer
