#include "engine/storage/preferences.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <limits>
#include <utility>

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include "engine/core/strings.h"
#include "engine/log/log.h"
#include "engine/storage/database.h"
#include "engine/storage/folder_lock.h"
#include "engine/storage/preference_file.h"

namespace halvane::engine {
namespace {

// About a second, so that a full disk does not slow every frame.
constexpr int kCommitsBetweenRetries = 60;
constexpr std::string_view kWrittenAnew =
    "The file with your progress was damaged and is written anew. The old one is kept as ";

// What the player is told of a failure to read or write the folder, or else the one file in it that is named, as
// "file". The log has the words of SQLite or of the system.
std::string InPlainWords(const std::runtime_error& error, const std::filesystem::path& place, bool isWriting,
                         std::string_view what = "folder") {
    auto cause = DiskError::Cause::Other;
    if (const auto* disk = dynamic_cast<const DiskError*>(&error)) cause = disk->Why();
    if (const auto* system = dynamic_cast<const std::filesystem::filesystem_error*>(&error)) {
        cause = DiskError::CauseOf(system->code().value());
    }
    // SQLite does not always keep the system's reason: when it cannot make a file, for one.
    if (cause == DiskError::Cause::Other &&
        faccessat(AT_FDCWD, place.c_str(), isWriting ? W_OK : R_OK, AT_EACCESS) != 0) {
        cause = DiskError::CauseOf(errno);
    }
    switch (cause) {
        case DiskError::Cause::Full: return "The disk is full.";
        case DiskError::Cause::NotAllowed:
            return fmt::format("This {} cannot be {}: {}.", what, isWriting ? "written" : "read", place.string());
        case DiskError::Cause::Other: break;
    }
    return fmt::format("Something went wrong while {} {}.", isWriting ? "writing to" : "reading", place.string());
}

// The file that the call failed on, where the error names one.
std::filesystem::path FailedFile(const std::runtime_error& error, const std::filesystem::path& fallback) {
    const auto* system = dynamic_cast<const std::filesystem::filesystem_error*>(&error);
    return system && !system->path1().empty() ? system->path1() : fallback;
}

template <class T>
const T* FindAs(const StoredValues& values, std::string_view key) {
    const auto found = values.find(key);
    return found == values.end() ? nullptr : std::get_if<T>(&found->second);
}

}  // namespace

Preferences::Preferences(std::filesystem::path folder) : _folder(std::move(folder)), _mayWrite(!_folder.empty()) {
    if (!_mayWrite) return;
    _lock = std::make_unique<FolderLock>(_folder);
    try {
        Load();
    } catch (const std::runtime_error& error) {
        // This run starts from nothing, and must not put that in the place of progress that may be intact.
        _mayWrite = false;
        Report(fmt::format("Your saved progress cannot be read. {} It is left as it is, and nothing is saved until the "
                           "game is started again.",
                           InPlainWords(error, _folder, false)),
               error.what());
    }
}

Preferences::~Preferences() = default;

int Preferences::GetInt(std::string_view key, int fallback) const {
    const auto* value = FindAs<std::int64_t>(_values, key);
    if (!value) return fallback;
    return static_cast<int>(
        std::clamp<std::int64_t>(*value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
    const auto* value = FindAs<double>(_values, key);
    return value && std::abs(*value) <= std::numeric_limits<float>::max() ? static_cast<float>(*value) : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    const auto* value = FindAs<std::string>(_values, key);
    return value ? *value : std::string(fallback);
}

void Preferences::SetInt(std::string_view key, int value) {
    Set(key, std::int64_t{value});
}

void Preferences::SetFloat(std::string_view key, float value) {
    Set(key, double{value});
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

void Preferences::DeleteKey(std::string_view key) {
    const auto found = _values.find(key);
    if (found == _values.end()) return;
    _changedKeys.emplace(key);
    _values.erase(found);
}

void Preferences::DeleteAll() {
    _values.clear();
    _needsRewrite = true;
}

void Preferences::Commit() {
    if (!_mayWrite || _isHeld || (_changedKeys.empty() && !_needsRewrite)) return;
    if (_commitsToSkip > 0) {
        --_commitsToSkip;
        return;
    }
    try {
        Write();
    } catch (const std::runtime_error& error) {
        // Whatever has become of the file, memory holds all of it: the next try starts afresh.
        _file.reset();
        _needsRewrite = true;
        _commitsToSkip = kCommitsBetweenRetries;
        if (std::exchange(_failureReported, true)) return;
        Report(fmt::format("Your progress cannot be saved. {} You can play on; the game keeps trying.",
                           InPlainWords(error, _folder, true)),
               error.what());
    }
}

void Preferences::Load() {
    const auto path = _folder / kFileName;
    PreferenceFile::Tidy(path);
    TellUntold(path);
    // A kill cut short the rewrite of a damaged file, once the values written anew were whole: they hold the progress.
    if (std::filesystem::exists(PreferenceFile::AnewOf(path))) {
        try {
            Replace(path, "a kill cut short the rewrite of the file");
        } catch (const std::runtime_error& error) {
            // They hold the progress, not the file in its place, if one is: each commit tries again to put them there.
            LogError("Cannot put the values written anew in place of the damaged file: {}", error.what());
            _values = PreferenceFile::Read(PreferenceFile::AnewOf(path));
            _needsRewrite = true;
            return;
        }
    }
    // Before anything opens the file, because SQLite would drop the damaged part of the log and then overwrite it.
    if (const auto damaged = PreferenceFile::FindDamagedLog(path))
        KeepDamagedLog(path, damaged->Length, damaged->Cause);
    try {
        _values = PreferenceFile::Read(path);
    } catch (const DamagedFileError& error) {
        constexpr std::string_view kAfresh = "Your saved progress was damaged, so the game starts afresh.";
        try {
            SetAside(path, fmt::format("{} The old file is kept as ", kAfresh), error.what());
        } catch (const std::runtime_error& setAside) {
            // Then nothing may take its place.
            _mayWrite = false;
            Report(fmt::format("{} The old file is left where it is. {} Nothing is saved until it can be, and the "
                               "game is started again.",
                               kAfresh, InPlainWords(setAside, _folder, true)),
                   fmt::format("{}; {}", error.what(), setAside.what()));
        }
    }
}

// What a start that was killed had no time to show.
void Preferences::TellUntold(const std::filesystem::path& file) {
    const auto notice = PreferenceFile::UntoldOf(file);
    std::string untold;
    try {
        untold = PreferenceFile::ReadUntold(file);
    } catch (const DamagedFileError& error) {
        // It makes room for the notice, which would otherwise take its place; what it held cannot be told.
        const auto cause = fmt::format("{}: {}", notice.string(), error.what());
        constexpr std::string_view kDamaged = "Part of the saves was damaged, though not your progress";
        try {
            const auto target = PreferenceFile::FreeName(notice);
            const std::string problem = fmt::format("{}. It is kept as {}", kDamaged, target.string());
            PreferenceFile::SetAsideUntold(file, target, problem);
            Report(problem, cause);
            _untold.push_back(problem);  // kept already, by the set-aside
        } catch (const std::runtime_error& setAside) {
            Report(fmt::format("{}: {}", kDamaged, notice.string()), fmt::format("{}; {}", cause, setAside.what()));
        }
        return;
    } catch (const std::runtime_error& error) {
        // What it holds may be told once it can be read: nothing may take its place until then.
        _mayKeepUntold = false;
        Report(fmt::format("A notice about your saves could not be read. {} It is left as it is.",
                           InPlainWords(error, notice, false, "file")),
               error.what());
        return;
    }
    for (const std::string_view line : Split(untold, '\n')) {
        if (line.empty()) continue;
        _notice.push_back(_untold.emplace_back(line));
        LogWarn("Telling again what the player has not seen: {}", _untold.back());
    }
}

void Preferences::KeepDamagedLog(const std::filesystem::path& file, std::uintmax_t length, std::string_view cause) {
    constexpr std::string_view kMissing = "Your latest progress may be missing, because part of the saves was damaged.";
    std::filesystem::path copy;
    try {
        copy = PreferenceFile::CopyDamagedLog(file);
    } catch (const std::runtime_error& error) {
        // Then the damage has to stay as it is: this run reads what comes before it, and writes nothing.
        _mayWrite = false;
        Report(fmt::format("{} It cannot be kept: {} Nothing is saved until it can be, and the game is started again.",
                           kMissing, InPlainWords(error, _folder, true)),
               fmt::format("{}; {}", cause, error.what()));
        return;
    }
    Report(fmt::format("{} A copy is kept as {}", kMissing, copy.string()), cause, Telling::UntilSeen);
    try {
        PreferenceFile::CutLog(file, length);
    } catch (const std::runtime_error& error) {
        // Its remains would be taken for new damage once SQLite had written over the start of them.
        _mayWrite = false;
        Report(
            fmt::format("Your progress cannot be saved. {} Nothing is saved until it can be, and the game is started "
                        "again.",
                        InPlainWords(error, FailedFile(error, PreferenceFile::LogOf(file)), true, "file")),
            fmt::format("{}; {}", cause, error.what()));
    }
}

void Preferences::Write() {
    const auto path = _folder / kFileName;
    if (!_lock->IsHeld()) _lock = std::make_unique<FolderLock>(_folder);
    try {
        if (!_file) {
            // A swap that failed left them: no file may be made in their place, nor the damaged one written.
            if (std::filesystem::exists(PreferenceFile::AnewOf(path))) Replace(path, "the values written anew wait");
            _file = std::make_unique<PreferenceFile>(path);
        }
        if (_needsRewrite) {
            _file->ReplaceAll(_values);
        } else {
            _file->Update(_values, _changedKeys);
        }
    } catch (const DamagedFileError& error) {
        _file.reset();
        _needsRewrite = true;
        // Whole before the damaged file leaves its place, so that a kill leaves the progress in one or the other.
        PreferenceFile::WriteAnew(path, _values);
        Replace(path, error.what());
        _file = std::make_unique<PreferenceFile>(path);
    }
    _changedKeys.clear();
    _needsRewrite = false;
}

void Preferences::Set(std::string_view key, StoredValue value) {
    if (const auto found = _values.find(key); found != _values.end() && found->second == value) return;
    _changedKeys.emplace(key);
    _values.insert_or_assign(std::string(key), std::move(value));
}

void Preferences::NoticeSeen(const std::string& notice) {
    const auto seen = [&](const std::string& problem) { return notice.find(problem) != std::string::npos; };
    if (std::erase_if(_untold, seen) == 0) return;
    LogInfo("The player has seen what was told of the saves");
    KeepUntold();
}

std::optional<std::string> Preferences::TakeNotice() {
    if (_notice.empty()) return std::nullopt;
    return fmt::format("{}", fmt::join(std::exchange(_notice, {}), "\n"));
}

void Preferences::Report(const std::string& problem, std::string_view cause, Telling telling) {
    LogError("{} ({})", problem, cause);
    // A start that a kill cut short may have told it already, with the same copy.
    if (std::ranges::find(_untold, problem) != _untold.end()) return;
    _notice.push_back(problem);
    if (telling == Telling::Once) return;
    _untold.push_back(problem);
    KeepUntold();
}

void Preferences::SetAside(const std::filesystem::path& file, std::string_view words, std::string_view cause) {
    const auto target = PreferenceFile::FreeName(file);
    const std::string problem = fmt::format("{}{}", words, target.string());
    Report(problem, cause, Telling::UntilSeen);
    try {
        PreferenceFile::SetAside(file, target);
    } catch (...) {
        Withdraw(problem);
        throw;
    }
}

void Preferences::Replace(const std::filesystem::path& file, std::string_view cause) {
    if (std::filesystem::exists(file)) {
        SetAside(file, kWrittenAnew, cause);
    } else if (const auto kept = PreferenceFile::LastName(file); !kept.empty()) {
        // A kill came after the damaged file had gone aside, which the notice tells already, unless it was lost.
        Report(fmt::format("{}{}", kWrittenAnew, kept.string()), cause, Telling::UntilSeen);
    }
    PreferenceFile::PutAnewInPlace(file);
}

void Preferences::Withdraw(const std::string& problem) {
    std::erase(_notice, problem);
    if (std::erase(_untold, problem) > 0) KeepUntold();
}

void Preferences::KeepUntold() {
    if (!_mayKeepUntold) {
        LogWarn("What the player has yet to be told about the saves is told only this once");
        return;
    }
    try {
        PreferenceFile::KeepUntold(_folder / kFileName, fmt::format("{}", fmt::join(_untold, "\n")));
    } catch (const std::exception& error) {
        // Then it is told only this once.
        LogWarn("Cannot keep what the player has yet to be told about the saves: {}", error.what());
    }
}

}  // namespace halvane::engine
