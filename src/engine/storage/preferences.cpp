#include "engine/storage/preferences.h"

#include <cmath>
#include <limits>

#include "engine/log/log.h"
#include "engine/storage/folder_lock.h"
#include "engine/storage/preference_file.h"

namespace halvane::engine {
namespace {

// About a second, so that a full disk does not slow every frame.
constexpr int kCommitsBetweenRetries = 60;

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
        Report(
            fmt::format("Your saved progress in {} cannot be read ({}). It is left as it is, and nothing is saved "
                        "until the game is started again.",
                        (_folder / kFileName).string(), error.what()));
    }
}

Preferences::~Preferences() = default;

int Preferences::GetInt(std::string_view key, int fallback) const {
    const auto* value = FindAs<std::int64_t>(_values, key);
    return value && std::in_range<int>(*value) ? static_cast<int>(*value) : fallback;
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
        Report(fmt::format("Your progress cannot be saved in {} ({}). You can play on; the game keeps trying.",
                           _folder.string(), error.what()));
    }
}

void Preferences::Load() {
    const auto path = _folder / kFileName;
    try {
        _values = PreferenceFile::Read(path);
    } catch (const DamagedFileError& error) {
        Report(
            fmt::format("Your saved progress was damaged ({}), so the game starts afresh. The old file is kept as {}",
                        error.what(), PreferenceFile::SetAside(path).string()));
    }
}

void Preferences::Write() {
    const auto path = _folder / kFileName;
    if (!_lock->IsHeld()) _lock = std::make_unique<FolderLock>(_folder);
    try {
        if (!_file) _file = std::make_unique<PreferenceFile>(path);
        if (_needsRewrite) {
            _file->ReplaceAll(_values);
        } else {
            _file->Update(_values, _changedKeys);
        }
    } catch (const DamagedFileError& error) {
        _file.reset();
        _needsRewrite = true;
        Report(
            fmt::format("The file with your progress was damaged ({}) and is written anew. The old one is kept as {}",
                        error.what(), PreferenceFile::SetAside(path).string()));
        _file = std::make_unique<PreferenceFile>(path);
        _file->ReplaceAll(_values);
    }
    _changedKeys.clear();
    _needsRewrite = false;
}

void Preferences::Set(std::string_view key, StoredValue value) {
    if (const auto found = _values.find(key); found != _values.end() && found->second == value) return;
    _changedKeys.emplace(key);
    _values.insert_or_assign(std::string(key), std::move(value));
}

void Preferences::Report(const std::string& problem) {
    LogError("{}", problem);
    _notice = _notice ? *_notice + "\n" + problem : problem;
}

}  // namespace halvane::engine
