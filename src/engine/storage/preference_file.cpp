#include "engine/storage/preference_file.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>

#include <fmt/core.h>
#include <sys/resource.h>

#include "engine/log/log.h"
#include "engine/storage/file_layout.h"
#include "engine/text/utf8.h"

namespace halvane::engine {
namespace {

namespace fs = std::filesystem;

constexpr std::uintmax_t kSmallestDatabase = 512;
// A notice holds a few lines of the program's own words, each with a path: one that is longer is none.
constexpr std::size_t kLongestUntold = 16 * 1024;

fs::path IndexOf(const fs::path& file) {
    return file.string() + "-shm";
}

std::uintmax_t SizeOf(const fs::path& file) {
    return fs::exists(file) ? fs::file_size(file) : 0;
}

// The last name that PreferenceFile::FreeName gave, or an empty path.
fs::path LastName(const fs::path& file) {
    fs::path last;
    for (int number = 1;; ++number) {
        fs::path name = fmt::format("{}.damaged-{}", file.string(), number);
        if (!fs::exists(name)) return last;
        last = std::move(name);
    }
}

// Empty for a file that is missing or cannot be read.
std::string ContentOf(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

// Makes the file as `part`, and gives it its own name only once it is whole: a kill leaves no part of it.
void MakeWhole(const fs::path& file, const fs::path& part, const std::function<void(const fs::path&)>& make) {
    try {
        make(part);
        fs::rename(part, file);
    } catch (...) {
        std::error_code ignored;
        fs::remove(part, ignored);
        throw;
    }
}

// Whether the folder's file system, and the largest file that the program may write, have room for that many bytes.
bool HasRoomFor(const fs::path& file, std::uintmax_t size) {
    std::error_code ignored;
    const fs::space_info space = fs::space(file.parent_path(), ignored);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    return space.available >= size && (limit.rlim_cur == RLIM_INFINITY || limit.rlim_cur >= size);
}

// Lines of words, and paths. Those are bytes, and the folder's own may hold any but '/' and NUL.
bool IsText(std::string text, const std::string& folder) {
    for (std::size_t at; !folder.empty() && (at = text.find(folder)) != std::string::npos;)
        text.erase(at, folder.size());
    const auto isControl = [](unsigned char byte) {
        return (byte < 0x20 && byte != '\n' && byte != '\t') || byte == 0x7f;
    };
    return std::ranges::none_of(text, isControl) && IsUtf8(text);
}

StoredValues ReadTable(Database& database) {
    Statement check = database.Prepare("PRAGMA quick_check(1)");
    if (!check.NextRow() || check.Column(0) != StoredValue("ok")) throw DamagedFileError("its pages do not add up");

    StoredValues values;
    // The very first start may have been cut short before it made the table.
    if (!database.Prepare("SELECT 1 FROM sqlite_schema").NextRow()) return values;
    for (Statement rows = database.Prepare("SELECT key, value FROM preferences"); rows.NextRow();) {
        const auto key = rows.Column(0);
        const auto value = rows.Column(1);
        const auto* name = key ? std::get_if<std::string>(&*key) : nullptr;
        if (name && value) values.insert_or_assign(*name, *value);
    }
    return values;
}

Database OpenForWriting(const fs::path& file) {
    CheckDatabaseWritable(file, PreferenceFile::LogOf(file));
    Database database(file, Database::Access::Write);
    // With these a commit survives a crash of the program without waiting for the disk, and a power cut loses only
    // whole commits.
    database.Run("PRAGMA journal_mode = WAL");
    database.Run("PRAGMA synchronous = NORMAL");
    database.Run("CREATE TABLE IF NOT EXISTS preferences(key TEXT PRIMARY KEY, value) WITHOUT ROWID");
    return database;
}

}  // namespace

fs::path PreferenceFile::LogOf(const fs::path& file) {
    return file.string() + "-wal";
}

StoredValues PreferenceFile::Read(const fs::path& file) {
    const auto size = SizeOf(file);
    const bool hasLog = SizeOf(LogOf(file)) > 0;
    if (size == 0 && (!hasLog || !fs::exists(file))) return {};
    // SQLite would take some such files for new ones, and overwrite them.
    if (size < kSmallestDatabase) throw DamagedFileError("it is cut short");
    CheckDatabaseLength(file, hasLog ? ReadLog(LogOf(file)) : LogReplay());

    try {
        Database database(file, Database::Access::Read);
        return ReadTable(database);
    } catch (const DamagedFileError&) {
        throw;
    } catch (const std::runtime_error&) {
        // The usual way needs to write an index of the log beside the file; in exclusive mode that is kept in memory.
        Database database(file, hasLog ? Database::Access::Unlocked : Database::Access::Snapshot);
        database.Run("PRAGMA locking_mode = EXCLUSIVE");
        return ReadTable(database);
    }
}

std::optional<PreferenceFile::DamagedLog> PreferenceFile::FindDamagedLog(const fs::path& file) {
    if (!fs::exists(LogOf(file))) return std::nullopt;
    const LogReplay replay = ReadLog(LogOf(file), IndexOf(file));
    if (!replay.IsDamaged) return std::nullopt;
    return DamagedLog{replay.Length, replay.IsBehindIndex
                                         ? "the write-ahead log ends before commits that its index counts"
                                         : "the write-ahead log fails its checksums before its last commit"};
}

fs::path PreferenceFile::CopyDamagedLog(const fs::path& file) {
    const fs::path log = LogOf(file), part = log.string() + ".damaged.part";
    std::error_code ignored;
    fs::remove(part, ignored);  // what a kill left of an earlier copy
    if (fs::path last = LastName(log); !last.empty() && ContentOf(last) == ContentOf(log)) return last;
    fs::path target = FreeName(log);
    MakeWhole(target, part, [&](const fs::path& part) {
        try {
            fs::copy_file(log, part, fs::copy_options::overwrite_existing);
        } catch (const fs::filesystem_error& error) {
            // The library reports EIO for a copy that ran out of room part way.
            if (error.code() == std::errc::io_error && !HasRoomFor(part, SizeOf(log))) {
                throw DiskError(error.what(), DiskError::Cause::Full);
            }
            throw;
        }
    });
    return target;
}

void PreferenceFile::CutLog(const fs::path& file, std::uintmax_t length) {
    // The index goes first: beside the cut log it would count the commits cut off, and a kill before SQLite makes it
    // anew would leave that to be told as damage again. Without it, the log is read as it stands.
    fs::remove(IndexOf(file));
    fs::resize_file(LogOf(file), length);
}

fs::path PreferenceFile::FreeName(const fs::path& file) {
    for (int number = 1;; ++number) {
        fs::path name = fmt::format("{}.damaged-{}", file.string(), number);
        if (!fs::exists(name)) return name;
    }
}

void PreferenceFile::SetAside(const fs::path& file, const fs::path& target) {
    // The log's index goes before the log: SQLite makes the next file's log, empty, before it makes the index anew, and
    // a kill in between would leave the old index counting commits lost from that log.
    fs::remove(IndexOf(file));
    // A log already there is the file's own, moved ahead of it by a start that a kill then cut short.
    if (fs::exists(LogOf(file)) && !fs::exists(LogOf(target))) fs::rename(LogOf(file), LogOf(target));
    fs::rename(file, target);
}

fs::path PreferenceFile::UntoldOf(const fs::path& file) {
    return file.string() + ".notice";
}

std::string PreferenceFile::ReadUntold(const fs::path& file) {
    const fs::path untold = UntoldOf(file);
    std::error_code error;
    const fs::file_type type = fs::status(untold, error).type();
    if (type == fs::file_type::not_found || error) return {};
    // Reading a pipe or a device could wait, or go on, for ever.
    if (type != fs::file_type::regular) throw DamagedFileError("it is not a file");
    std::ifstream stream(untold, std::ios::binary);
    std::string text(kLongestUntold + 1, '\0');
    stream.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<std::size_t>(stream.gcount()));
    if (text.size() > kLongestUntold) throw DamagedFileError("it is too long");
    if (!IsText(text, file.parent_path().string())) throw DamagedFileError("it is not text");
    return text;
}

void PreferenceFile::KeepUntold(const fs::path& file, const std::string& text) {
    if (text.empty()) {
        fs::remove(UntoldOf(file));
        return;
    }
    MakeWhole(UntoldOf(file), UntoldOf(file).string() + ".part", [&](const fs::path& part) {
        std::ofstream stream(part, std::ios::binary | std::ios::trunc);
        stream << text;
        stream.close();
        if (!stream) throw std::runtime_error(fmt::format("cannot write {}: {}", part.string(), std::strerror(errno)));
    });
}

PreferenceFile::PreferenceFile(const fs::path& file) : _database(OpenForWriting(file)) {}

void PreferenceFile::Update(const StoredValues& values, const std::set<std::string>& changedKeys) {
    _begin.Run();
    for (const std::string& key : changedKeys) {
        if (const auto found = values.find(key); found != values.end()) {
            _store.Run({key, found->second});
        } else {
            _delete.Run({key});
        }
    }
    _commit.Run();
}

void PreferenceFile::ReplaceAll(const StoredValues& values) {
    _begin.Run();
    _database.Run("DELETE FROM preferences");
    for (const auto& [key, value] : values) _store.Run({key, value});
    _commit.Run();
}

}  // namespace halvane::engine
