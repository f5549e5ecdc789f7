// The key-value store that holds the player's settings and progress.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/service.h"
#include "engine/storage/stored_value.h"

namespace halvane::engine {

class FolderLock;
class PreferenceFile;

// Reads come from memory. All writes of one frame reach the disk together or not at all. Main thread only.
class Preferences : public Service<Preferences> {
public:
    static constexpr std::string_view kFileName = "preferences.db";

    // Throws std::runtime_error when another instance uses the folder. With an empty path nothing is stored.
    explicit Preferences(std::filesystem::path folder);
    // Saves nothing: what was not committed belongs to an unfinished frame.
    ~Preferences();

    // The fallback also stands in for a stored value of another type. An integer beyond the range of int reads as the
    // nearer end of it.
    int GetInt(std::string_view key, int fallback = 0) const;
    // The fallback also stands in for a number that a float cannot hold.
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    bool HasKey(std::string_view key) const { return _values.contains(key); }

    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // What the player has to be told about the saves, once: that they were damaged, or cannot be written. That some
    // were damaged is told again at the next start, even after a kill, until NoticeSeen.
    std::optional<std::string> TakeNotice();
    // The player has read a notice that TakeNotice gave.
    void NoticeSeen(const std::string& notice);

    // While it is held, writes gather in memory and nothing is committed.
    void SetHeld(bool held) { _isHeld = held; }

    // For the engine's loop. A failed commit is tried again some frames later, or by the next one after RetryAtOnce.
    void Commit();
    void RetryAtOnce() { _commitsToSkip = 0; }

private:
    void Load();
    void TellUntold(const std::filesystem::path& file);
    // Keeps a copy of a damaged log, and cuts the log after its last whole commit, `length` bytes in. The cause is for
    // the log file.
    void KeepDamagedLog(const std::filesystem::path& file, std::uintmax_t length, std::string_view cause);
    void Write();
    void Set(std::string_view key, StoredValue value);
    enum class Telling { Once, UntilSeen };

    // The log also gets the cause, in the words of SQLite or of the system.
    void Report(const std::string& problem, std::string_view cause, Telling telling = Telling::Once);
    // Tells where the damaged file goes, with `words` in front of its new name, before it goes there: a kill leaves the
    // file in its place or the notice.
    void SetAside(const std::filesystem::path& file, std::string_view words, std::string_view cause);
    // Puts the values written anew in place of a damaged file, which is set aside first.
    void Replace(const std::filesystem::path& file, std::string_view cause);
    void Withdraw(const std::string& problem);
    void KeepUntold();

    std::filesystem::path _folder;
    std::unique_ptr<FolderLock> _lock;
    std::unique_ptr<PreferenceFile> _file;  // opened by the first write
    StoredValues _values;
    std::set<std::string> _changedKeys;
    std::vector<std::string> _notice;  // its lines
    std::vector<std::string> _untold;  // those problems in the notice that have to outlive a kill
    bool _mayWrite = true;
    bool _mayKeepUntold = true;  // not over a notice that could not be read
    bool _isHeld = false;
    bool _needsRewrite = false;
    bool _failureReported = false;
    int _commitsToSkip = 0;
};

}  // namespace halvane::engine
