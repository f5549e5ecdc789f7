// What a database file, its write-ahead log and the log's index say of themselves, read from SQLite's documented layout
// before SQLite opens them. SQLite reads the missing end of a file that was cut short as zeros, drops a log from its
// first frame that fails a checksum, rebuilds an index that counts frames which the log has lost, and opens a file
// read-only when its header says so, all without a word: these are the checks that it leaves out.
#pragma once

#include <cstdint>
#include <filesystem>
#include <set>

namespace halvane::engine {

// The commits of a write-ahead log that SQLite replays when it opens the database.
struct LogReplay {
    std::uint32_t PageSize = 0;
    std::set<std::uint32_t> Pages;  // the numbers of those that the commits wrote
    std::uint32_t PageCount = 0;    // of the database after the last commit; zero when there is none
    // In bytes: the header and the frames up to the last commit, or zero when there is none. SQLite reads no further.
    std::uintmax_t Length = 0;
    // A frame fails its checksum, and a whole commit comes after it, which SQLite drops with it. A crash in the middle
    // of a write leaves nothing whole after the frame that it cut short; a header that does not add up in front of
    // frames counts as damage too.
    bool IsDamaged = false;
    // Damage too: the log holds fewer whole frames than its index counts as committed, so commits that were made are
    // lost from its end.
    bool IsBehindIndex = false;
};

// Nothing to replay for a log that is missing, empty, or cut short in its header. The index, which SQLite keeps beside
// the log while it has the file open and a kill leaves behind, is read when it is given; one that cannot be read, whose
// header is not whole, or that indexes another round of the log, tells nothing. Beside a log that is there but too
// short for its header, which has no salts, an index tells of the frames that it counts and a checkpoint has not yet
// copied into the database. Throws std::runtime_error when the log cannot be read.
LogReplay ReadLog(const std::filesystem::path& log, const std::filesystem::path& logIndex = {});

// Throws DamagedFileError when the database's header says that it has pages that neither it nor the replay holds.
// A header that SQLite would not take is left for SQLite to refuse.
void CheckDatabaseLength(const std::filesystem::path& file, const LogReplay& replay);

// Throws DamagedFileError when the header that SQLite reads says that the file is of a format which only a later SQLite
// may write, so that SQLite would open it read-only. The log is read only for such a header, as it may hold a newer
// one.
void CheckDatabaseWritable(const std::filesystem::path& file, const std::filesystem::path& log);

}  // namespace halvane::engine
