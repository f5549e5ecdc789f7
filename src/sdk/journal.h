// The file in which the local stand-ins note what their services would have received, one JSON object a line:
//
//     {"time":"2027-01-15T08:00:02.350Z","service":"social","event":"level_start","parameters":{"level":"1"}}
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>

#include "engine/core/service.h"
#include "sdk/parameters.h"
#include "sdk/worker.h"

namespace halvane::sdk {

// Called on the main thread, and written by a thread of its own, so that a slow disk never holds up a frame. Lines that
// cannot be written are dropped, with one warning a run.
class Journal : public Service<Journal> {
public:
    static constexpr std::string_view kFileName = "journal.jsonl";
    // A full file takes this name, in place of the one before it.
    static constexpr std::string_view kOlderFileName = "journal.1.jsonl";

    // With an empty folder nothing is written.
    explicit Journal(std::filesystem::path folder, std::uintmax_t maxFileSize = 2 << 20);

    // Keys and secrets do not belong among the parameters.
    void Record(std::string_view service, std::string_view event, Parameters parameters = {});
    // Blocks until the file has every line so far.
    void Flush() { _writer.Drain(); }

private:
    void Append(const std::string& line);
    void Open();

    const std::filesystem::path _folder;
    const std::uintmax_t _maxFileSize;

    // These three belong to the writer's thread.
    std::ofstream _file;
    std::uintmax_t _fileSize = 0;
    bool _failureReported = false;

    Worker _writer;
};

}  // namespace halvane::sdk
