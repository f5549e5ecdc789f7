// Reads the journal that the stand-ins of the outside services have written, as its owner would.
#pragma once

#include <string>
#include <vector>

#include "engine/json/json.h"
#include "support/engine_harness.h"

namespace halvane::test {

class JournalReader {
public:
    using Lines = std::vector<std::string>;

    explicit JournalReader(const EngineHarness& harness) : _harness(harness) {}

    // The entries since the last call, oldest first. Throws std::runtime_error for a line that is not JSON.
    std::vector<engine::Json> TakeEntries();
    // The same, as `social level_fail {"level":"1"}`; only those that start with `prefix`.
    Lines Take(std::string_view prefix = {});

private:
    const EngineHarness& _harness;
    std::size_t _taken = 0;
};

}  // namespace halvane::test
