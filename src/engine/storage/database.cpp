/*
 * Opens SQLite connections, runs statements on them and turns failures into exceptions.
 * Database::Prepare hands out a Statement, which Run binds and steps to its end, or which NextRow
 * steps row by row for Column to read. Result codes from opening, preparing, binding and stepping
 * go through Check, which sorts them into damaged content and disk trouble.
 */
#include "engine/storage/database.h"

#include <cctype>
#include <cerrno>

#include <fmt/core.h>
#include <sqlite3.h>

namespace halvane::engine {
namespace {

// How long to wait for a script that has the file open.
constexpr int kReadPatienceMilliseconds = 1000;
constexpr int kWritePatienceMilliseconds = 20;

void Check(int result, sqlite3* connection) {
    // These are primary result codes; extended ones would not match. A lock that outlasts the busy
    // timeout matches none of the cases below and ends as a DiskError with Cause::Other.
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return;
    const char* message = sqlite3_errmsg(connection);
    // Our statements are fixed, so a plain error means tables that are not ours.
    if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR) throw DamagedFileError(message);
    if (result == SQLITE_FULL) throw DiskError(message, DiskError::Cause::Full);
    if (result == SQLITE_READONLY || result == SQLITE_PERM) throw DiskError(message, DiskError::Cause::NotAllowed);
    // The system's own reason is kept only for the calls that it failed.
    const bool isSystemCall = result == SQLITE_IOERR || result == SQLITE_CANTOPEN;
    throw DiskError(message,
                    isSystemCall ? DiskError::CauseOf(sqlite3_system_errno(connection)) : DiskError::Cause::Other);
}

std::string FileUri(const std::filesystem::path& file) {
    std::string uri = "file:";
    for (const unsigned char byte : file.string()) {
        // Escaping keeps a ? or # in a path from being read as URI syntax: "a?.db" becomes
        // "file:a%3F%2Edb".
        uri += std::isalnum(byte) ? std::string(1, static_cast<char>(byte)) : fmt::format("%{:02X}", byte);
    }
    return uri;
}

int Bind(sqlite3_stmt* statement, int index, const StoredValue& value) {
    if (const auto* integer = std::get_if<std::int64_t>(&value)) return sqlite3_bind_int64(statement, index, *integer);
    if (const auto* number = std::get_if<double>(&value)) return sqlite3_bind_double(statement, index, *number);
    const auto& text = std::get<std::string>(value);
    // SQLITE_TRANSIENT makes SQLite copy the text, so the parameter need not outlive the call.
    return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

}  // namespace

DiskError::Cause DiskError::CauseOf(int systemError) {
    switch (systemError) {
        case ENOSPC:
        case EDQUOT:
        case EFBIG: return Cause::Full;  // beyond the largest file that the system allows the program
        case EACCES:
        case EPERM:
        case EROFS: return Cause::NotAllowed;
        default: return Cause::Other;
    }
}

Statement::Statement(sqlite3_stmt* handle) : _handle(handle, sqlite3_finalize) {}

void Statement::Run(std::initializer_list<StoredValue> parameters) {
    // A statement must be reset before it can be bound again. The result is ignored because it
    // only repeats the failure of the last step, which Check has already thrown. Parameters that
    // are not passed keep their earlier values.
    sqlite3_reset(_handle.get());
    int index = 0;
    for (const StoredValue& parameter : parameters) {
        Check(Bind(_handle.get(), ++index, parameter), sqlite3_db_handle(_handle.get()));
    }
    while (NextRow()) continue;
}

bool Statement::NextRow() {
    const int result = sqlite3_step(_handle.get());
    Check(result, sqlite3_db_handle(_handle.get()));
    return result == SQLITE_ROW;
}

// Columns count from 0, while Bind counts from 1. Valid only after NextRow has returned true.
std::optional<StoredValue> Statement::Column(int index) const {
    sqlite3_stmt* row = _handle.get();
    switch (sqlite3_column_type(row, index)) {
        case SQLITE_INTEGER: return std::int64_t{sqlite3_column_int64(row, index)};
        case SQLITE_FLOAT: return sqlite3_column_double(row, index);
        case SQLITE_TEXT: {
            const unsigned char* text = sqlite3_column_text(row, index);
            // The length is asked for after the text, so it counts the UTF-8 bytes, and text with
            // a zero byte inside stays whole.
            return std::string(text, text + sqlite3_column_bytes(row, index));
        }
        default: return std::nullopt;
    }
}

Database::Database(const std::filesystem::path& file, Access access) : _handle(nullptr, sqlite3_close_v2) {
    const bool writes = access == Access::Write;
    const std::string uri = FileUri(file) + (access == Access::Snapshot ? "?immutable=1" : "");
    const bool locks = access != Access::Unlocked;
    // Only Unlocked opens read-only. Read and Snapshot ask for read-write but not for creation, so
    // a missing file is an error for them.
    const int flags =
        SQLITE_OPEN_URI | (locks ? SQLITE_OPEN_READWRITE : SQLITE_OPEN_READONLY) | (writes ? SQLITE_OPEN_CREATE : 0);
    sqlite3* connection = nullptr;
    const int result = sqlite3_open_v2(uri.c_str(), &connection, flags, locks ? nullptr : "unix-none");
    // Owned before the check, because a failed open usually still yields a connection, which has
    // to be closed and holds the message.
    _handle.reset(connection);
    Check(result, connection);
    sqlite3_busy_timeout(connection, writes ? kWritePatienceMilliseconds : kReadPatienceMilliseconds);
    // For all but Write, closing the last connection does not checkpoint the write-ahead log into
    // the database.
    sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, writes ? 0 : 1, nullptr);
}

Statement Database::Prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    // Compiles only the first statement in the text.
    Check(sqlite3_prepare_v2(_handle.get(), sql, -1, &statement, nullptr), _handle.get());
    return Statement(statement);
}

}  // namespace halvane::engine
