// Keeps a second instance of the program out of a data folder.
#pragma once

#include <filesystem>
#include <stdexcept>

namespace halvane::engine {

// Another instance of the program holds the folder.
class FolderInUseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Locks the folder itself, which works on a full or read-only disk and leaves nothing behind after a crash.
class FolderLock {
public:
    // Makes the folder if need be. Throws FolderInUseError when someone else holds it.
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // False when the folder could not be made or opened.
    bool IsHeld() const { return _descriptor >= 0; }

private:
    int _descriptor;
};

}  // namespace halvane::engine
