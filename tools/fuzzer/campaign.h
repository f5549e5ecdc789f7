// Runs a target in a child process, so that a crash or a hang is saved and the campaign goes on.
#pragma once

#include <filesystem>

#include "target.h"

namespace halvane::fuzzer {

struct CampaignOptions {
    int Seed = 1;
    int Seconds = 0;  // 0 for the target's few quick runs, which are the same on every machine
    std::filesystem::path FindsFolder = "fuzzer-finds";
};

struct Tally {
    int Runs = 0;
    int Accepted = 0;
    int Failures = 0;
};

Tally RunCampaign(const Target& target, const CampaignOptions& options);

// Uses a saved input in this process, and says whether it was accepted.
bool Replay(const Target& target, const std::filesystem::path& file);

}  // namespace halvane::fuzzer
