#include "engine/storage/folder_lock.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace halvane::engine {

FolderLock::FolderLock(const std::filesystem::path& folder) {
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    _descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // Any other failure means a file system without locks, which is no reason not to play.
    if (IsHeld() && flock(_descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(_descriptor);
        throw FolderInUseError("The game is already running: another instance uses " + folder.string());
    }
}

FolderLock::~FolderLock() {
    if (IsHeld()) close(_descriptor);
}

}  // namespace halvane::engine
