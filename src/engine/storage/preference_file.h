// The preferences on disk: the SQLite table `preferences(key, value)`.
#pragma once

#include <optional>
#include <set>

#include "engine/storage/database.h"

namespace halvane::engine {

// Everything here throws DamagedFileError or, when the disk is at fault, DiskError or a filesystem_error.
class PreferenceFile {
public:
    // Empty when there is no file yet. Also works on a full or read-only disk.
    static StoredValues Read(const std::filesystem::path& file);
    // Copies a write-ahead log whose committed frames are damaged to a name that is not taken, and returns that. Then
    // cuts the log off after what SQLite replays of it: the commits before the damage. Nothing for a log that a crash
    // cut short.
    static std::optional<std::filesystem::path> KeepDamagedLog(const std::filesystem::path& file);
    // Moves the file to a name that is not taken, and returns that.
    static std::filesystem::path SetAside(const std::filesystem::path& file);

    // Opens the file for writing.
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
