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

// The file's content is at fault, not the disk. Every other failure is a plain std::runtime_error.
class DamagedFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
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
        Snapshot,  // needs nothing written beside the file, but does not see the write-ahead log
    };

    Database(const std::filesystem::path& file, Access access);

    Statement Prepare(const char* sql);
    void Run(const char* sql) { Prepare(sql).Run(); }

private:
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _handle;
};

}  // namespace halvane::engine
