/*
 * Reads the journal file from its start on each call and skips the lines that earlier calls took;
 * Take formats and filters what TakeEntries returns.
 */
#include "support/journal_reader.h"

#include <fstream>

#include "sdk/journal.h"

namespace halvane::test {

std::vector<engine::Json> JournalReader::TakeEntries() {
    // Entries still held in memory would be missing from the file read below.
    if (sdk::Journal* const journal = sdk::Journal::TryInstance()) journal->Flush();
    std::ifstream file(_harness.Engine().Settings().StateFolder / sdk::Journal::kFileName);
    std::vector<engine::Json> entries;
    std::size_t count = 0;
    for (std::string line; std::getline(file, line);) {
        if (++count <= _taken) continue;
        const auto entry = engine::Json::Parse(line);
        if (!entry) throw std::runtime_error("This line of the journal is not JSON: " + line);
        entries.push_back(*entry);
    }
    // Reached only when every new line parsed, so after a throw the next call starts from the same
    // line.
    _taken = count;
    return entries;
}

JournalReader::Lines JournalReader::Take(std::string_view prefix) {
    Lines lines;
    for (const engine::Json& entry : TakeEntries()) {
        std::string line = fmt::format("{} {} {}", *entry["service"].AsString(), *entry["event"].AsString(),
                                       entry["parameters"].Write());
        // Entries without the prefix are dropped here but already count as taken, so a later call
        // does not return them.
        if (line.starts_with(prefix)) lines.push_back(std::move(line));
    }
    return lines;
}

}  // namespace halvane::test
