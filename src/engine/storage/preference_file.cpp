#include "engine/storage/preference_file.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/log/log.h"
#include "engine/storage/file_layout.h"
#include "engine/text/utf8.h"

namespace halvane::engine {
namespace {

namespace fs = std::filesystem;

constexpr std::uintmax_t kSmallestDatabase = 512;
// A notice holds a few lines of the program's own words, each with a path: one that is longer is none.
constexpr std::size_t kLongestUntold = 16 * 1024;
constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS preferences(key TEXT PRIMARY KEY, value) WITHOUT ROWID";
constexpr const char* kStore = "INSERT OR REPLACE INTO preferences(key, value) VALUES(?, ?)";

fs::path IndexOf(const fs::path& file) {
    return file.string() + "-shm";
}

std::uintmax_t SizeOf(const fs::path& file) {
    return fs::exists(file) ? fs::file_size(file) : 0;
}

fs::path DamagedName(const fs::path& file, int number) {
    return fmt::format("{}.damaged-{}", file.string(), number);
}

// Not following a link: one that leads nowhere is there all the same.
bool IsThere(const fs::path& file) {
    return fs::exists(fs::symlink_status(file));
}

fs::path PartOf(const fs::path& file) {
    return file.string() + ".part";
}

// The notice that takes the place of a damaged one, once that has moved.
fs::path WholeUntoldOf(const fs::path& file) {
    return PreferenceFile::UntoldOf(file).string() + ".new";
}

fs::filesystem_error SystemError(const char* what, const fs::path& file, int error) {
    return {what, file, std::error_code(error, std::system_category())};
}

// On the disk, not only in the system's memory, so that a power cut cannot leave its name without its content.
void Sync(const fs::path& file) {
    const int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) throw SystemError("cannot open", file, errno);
    const int result = fsync(descriptor), error = errno;
    close(descriptor);
    if (result != 0) throw SystemError("cannot write", file, error);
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

void WriteText(const fs::path& file, const std::string& text) {
    std::ofstream stream(file, std::ios::binary | std::ios::trunc);
    stream << text;
    stream.close();
    if (!stream) throw std::runtime_error(fmt::format("cannot write {}: {}", file.string(), std::strerror(errno)));
}

// At most `limit` bytes of it, and not through a link, nor from anything but a file, which may have taken its place.
std::string ReadFile(const fs::path& file, std::size_t limit) {
    const int descriptor = open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) {
        if (errno == ENOENT) return {};
        throw SystemError("cannot open", file, errno);
    }
    struct stat status {};
    const bool isFile = fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode);
    std::string text(isFile ? limit : 0, '\0');
    std::size_t size = 0;
    ssize_t got = 1;
    while (size < text.size() && (got = read(descriptor, text.data() + size, text.size() - size)) != 0) {
        if (got > 0) {
            size += static_cast<std::size_t>(got);
        } else if (errno != EINTR) {
            break;
        }
    }
    const int error = got < 0 ? errno : 0;
    close(descriptor);
    if (!isFile) throw DamagedFileError("it is not a file");
    if (error != 0) throw SystemError("cannot read", file, error);
    text.resize(size);
    return text;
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
    database.Run(kCreateTable);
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
        if (fs::path name = DamagedName(file, number); !IsThere(name)) return name;
    }
}

fs::path PreferenceFile::LastName(const fs::path& file) {
    fs::path last;
    for (int number = 1;; ++number) {
        fs::path name = DamagedName(file, number);
        if (!IsThere(name)) return last;
        last = std::move(name);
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

fs::path PreferenceFile::AnewOf(const fs::path& file) {
    return file.string() + ".new";
}

void PreferenceFile::WriteAnew(const fs::path& file, const StoredValues& values) {
    const fs::path part = PartOf(AnewOf(file));
    std::error_code ignored;
    fs::remove(part, ignored);  // SQLite would take what a kill left of it for a database
    MakeWhole(AnewOf(file), part, [&](const fs::path& part) {
        {
            Database database(part, Database::Access::Write);
            // A part that fails is dropped whole, so it needs no journal; SQLite turns the file to its log when it
            // opens it for writing.
            database.Run("PRAGMA journal_mode = OFF");
            database.Run(kCreateTable);
            database.Run("BEGIN");
            Statement store = database.Prepare(kStore);
            for (const auto& [key, value] : values) store.Run({key, value});
            database.Run("COMMIT");
        }
        Sync(part);
    });
}

void PreferenceFile::PutAnewInPlace(const fs::path& file) {
    fs::rename(AnewOf(file), file);
}

fs::path PreferenceFile::UntoldOf(const fs::path& file) {
    return file.string() + ".notice";
}

std::string PreferenceFile::ReadUntold(const fs::path& file) {
    const fs::path untold = UntoldOf(file);
    std::error_code error;
    const fs::file_type type = fs::symlink_status(untold, error).type();
    if (type == fs::file_type::not_found || error) return {};
    // A link could show any file, and copy it into the log.
    if (type == fs::file_type::symlink) throw DamagedFileError("it is a link");
    // Reading a pipe or a device could wait, or go on, for ever.
    if (type != fs::file_type::regular) throw DamagedFileError("it is not a file");
    const std::string text = ReadFile(untold, kLongestUntold + 1);
    if (text.size() > kLongestUntold) throw DamagedFileError("it is too long");
    if (!IsText(text, file.parent_path().string())) throw DamagedFileError("it is not text");
    return text;
}

void PreferenceFile::KeepUntold(const fs::path& file, const std::string& text) {
    if (text.empty()) {
        fs::remove(UntoldOf(file));
        return;
    }
    MakeWhole(UntoldOf(file), PartOf(UntoldOf(file)), [&](const fs::path& part) { WriteText(part, text); });
}

void PreferenceFile::SetAsideUntold(const fs::path& file, const fs::path& target, const std::string& text) {
    const fs::path whole = WholeUntoldOf(file);
    MakeWhole(whole, PartOf(UntoldOf(file)), [&](const fs::path& part) { WriteText(part, text); });
    fs::rename(UntoldOf(file), target);
    fs::rename(whole, UntoldOf(file));
}

void PreferenceFile::Tidy(const fs::path& file) {
    std::error_code error;
    for (const fs::path& part : {PartOf(UntoldOf(file)), PartOf(AnewOf(file))}) {
        if (fs::remove(part, error) || !error) continue;
        LogWarn("Cannot remove {}: {}", part.string(), error.message());
    }
    const fs::path whole = WholeUntoldOf(file);
    if (fs::symlink_status(whole, error).type() != fs::file_type::regular) return;
    // The damaged notice is still in place, to be found again, or else it has gone where this notice says.
    if (fs::symlink_status(UntoldOf(file), error).type() == fs::file_type::not_found) {
        fs::rename(whole, UntoldOf(file), error);
    } else {
        fs::remove(whole, error);
    }
    if (error) LogWarn("Cannot put {} in place: {}", whole.string(), error.message());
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
