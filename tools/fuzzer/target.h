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
    // Its runs share an app whose memory outlives each, so that libFuzzer's search for leaks after every run would
    // scan a heap of hundreds of megabytes. The plain fuzzer still looks for leaks as its process ends.
    bool SharesAnApp = false;
};

// Those that call one reader, and those of the app's files, links and answers. Each of the latter puts its input to
// use in an engine or an app that serves every run of the process, and has a twin named "-tour" that starts a fresh
// app for each input and takes it on the tour: slower, but it reaches what only a whole start and play can.
std::vector<Target> ReaderTargets();
std::vector<Target> AppTargets();
// Both, in that order.
std::vector<Target> AllTargets();

// The shipped files in that folder of the assets whose names end so, in order.
std::vector<Input> ShippedFiles(std::string_view folder, std::string_view ending = {});

}  // namespace halvane::fuzzer
