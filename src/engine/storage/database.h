// A thin owner of an SQLite connection and its statements.
#pragma once

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <optional>
#include <stdexcept>

#include "engine/storage/stored_value.h"

struct sqlite3;
struct sqlite3_stmt;

namespace halvane::engine {

// The file's content is at fault, not the disk. Every other failure is a DiskError.
class DamagedFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What SQLite says went wrong with the disk, and the cause in a player's terms, as far as the system told it.
class DiskError : public std::runtime_error {
public:
    enum class Cause { Full, NotAllowed, Other };

    DiskError(const std::string& message, Cause cause) : std::runtime_error(message), _cause(cause) {}

    // For an errno, such as that of a std::filesystem::filesystem_error.
    static Cause CauseOf(int systemError);

    Cause Why() const { return _cause; }

private:
    Cause _cause;
};

// Must not outlive its database.
class Statement {
public:
    void Run(std::initializer_list<StoredValue> parameters = {});

    bool NextRow();
    // Nothing for a NULL or a blob.
    std::optional<StoredValue> Column(int index) const;

private:
    friend class Database;

    explicit Statement(sqlite3_stmt* handle);

    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> _handle;
};

class Database {
public:
    enum class Access {
        Write,     // makes the file when it is missing
        Read,      // leaves the file and its write-ahead log as they are
        Unlocked,  // reads without locks, so that in exclusive mode nothing is written beside the file; for saves
                   // that nothing else writes to
        Snapshot,  // needs nothing written beside the file, but does not see the write-ahead log
    };

    Database(const std::filesystem::path& file, Access access);

    Statement Prepare(const char* sql);
    void Run(const char* sql) { Prepare(sql).Run(); }

private:
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _handle;
};

}  // namespace halvane::engine
