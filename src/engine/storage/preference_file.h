// The preferences on disk: the SQLite table `preferences(key, value)`.
#pragma once

#include <optional>
#include <set>
#include <string>

#include "engine/storage/database.h"

namespace halvane::engine {

// Everything here throws DamagedFileError or, when the disk is at fault, DiskError or a filesystem_error.
class PreferenceFile {
public:
    // Its write-ahead log, as "preferences.db-wal".
    static std::filesystem::path LogOf(const std::filesystem::path& file);
    // Empty when there is no file yet. Also works on a full or read-only disk.
    static StoredValues Read(const std::filesystem::path& file);
    // A write-ahead log whose committed frames are damaged or missing: the length of what SQLite replays of it, the
    // commits in front of the damage, and what is wrong, for the log.
    struct DamagedLog {
        std::uintmax_t Length = 0;
        std::string_view Cause;
    };
    // Nothing for a log that a crash cut short.
    static std::optional<DamagedLog> FindDamagedLog(const std::filesystem::path& file);
    // Copies the log, whole or not at all, to a name that is not taken, and returns that. When the last copy is the
    // same already, as a kill before CutLog leaves it, returns that one instead.
    static std::filesystem::path CopyDamagedLog(const std::filesystem::path& file);
    // Cuts the log off at that length, so that its remains cannot be taken for new damage once SQLite has written over
    // the start of them. Removes the log's index first, which counts what is cut off.
    static void CutLog(const std::filesystem::path& file, std::uintmax_t length);
    // A name for the damaged file that is not taken, as "preferences.db.damaged-1"; and the last one that it gave, or
    // an empty path. A link counts as taken, wherever it leads.
    static std::filesystem::path FreeName(const std::filesystem::path& file);
    static std::filesystem::path LastName(const std::filesystem::path& file);
    // Moves the file and its log to that name, and removes the log's index. The log goes first, so a kill in between
    // leaves the file where it was.
    static void SetAside(const std::filesystem::path& file, const std::filesystem::path& target);

    // The values written anew under a name of their own, as "preferences.db.new", whole and on the disk, or not at
    // all. Once it is there, it holds the progress: it takes the file's place when the damaged one has been set aside.
    static std::filesystem::path AnewOf(const std::filesystem::path& file);
    static void WriteAnew(const std::filesystem::path& file, const StoredValues& values);
    static void PutAnewInPlace(const std::filesystem::path& file);

    // What the player has yet to be told of the file, kept beside it so that a kill cannot lose it; empty when nothing
    // is. Throws DamagedFileError for one that is too long, not text, not a file, or a link, which is not followed; and
    // a filesystem_error for one that cannot be read. An empty text removes it. Written whole or not at all.
    static std::filesystem::path UntoldOf(const std::filesystem::path& file);
    static std::string ReadUntold(const std::filesystem::path& file);
    static void KeepUntold(const std::filesystem::path& file, const std::string& text);
    // Puts the text in place of a damaged notice, which goes to the target: the text is whole before the old one
    // moves, and Tidy puts it in place after a kill in between.
    static void SetAsideUntold(const std::filesystem::path& file, const std::filesystem::path& target,
                               const std::string& text);
    // Removes the parts that a kill left of what is made whole, and finishes a notice's set-aside. Never throws: a
    // folder that cannot be written is still read.
    static void Tidy(const std::filesystem::path& file);

    // Opens the file for writing. A file that SQLite could only read is damaged.
    explicit PreferenceFile(const std::filesystem::path& file);

    // Each is one transaction. After a failure the object is of no more use; destroying it rolls back.
    void Update(const StoredValues& values, const std::set<std::string>& changedKeys);
    void ReplaceAll(const StoredValues& values);

private:
    Database _database;
    Statement _begin = _database.Prepare("BEGIN IMMEDIATE");
    Statement _store = _database.Prepare("INSERT OR REPLACE INTO preferences(key, value) VALUES(?, ?)");
    Statement _delete = _database.Prepare("DELETE FROM preferences WHERE key = ?");
    Statement _commit = _database.Prepare("COMMIT");
};

}  // namespace halvane::engine
