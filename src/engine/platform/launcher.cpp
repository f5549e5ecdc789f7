/*
 * Starts a program in its own session with none of this one's open files, and keeps its process id
 * so that a later launch can reap it.
 */
#include "engine/platform/launcher.h"

#include <cstring>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/log/log.h"

namespace halvane::engine {

bool Launcher::Launch(std::vector<std::string> command) {
    // waitpid gives 0 only while the child still runs; one that has ended is reaped here and would
    // otherwise stay a zombie.
    std::erase_if(_children, [](pid_t child) { return waitpid(child, nullptr, WNOHANG) != 0; });

    std::vector<char*> arguments;
    arguments.reserve(command.size() + 1);
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    // A browser may outlive the game, and must not go on holding its files or its lock on the data folder.
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        posix_spawn_file_actions_addopen(&files, stream, "/dev/null", O_RDWR, 0);
    }
    posix_spawn_file_actions_addclosefrom_np(&files, STDERR_FILENO + 1);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    // A Ctrl+C at the game's terminal does not reach a child in another session.
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);

    pid_t child = 0;
    const int error = posix_spawnp(&child, arguments[0], &files, &attributes, arguments.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&files);

    // posix_spawnp returns the error number itself, so errno is not consulted.
    if (error != 0) {
        LogWarn("{} could not be started: {}", command[0], std::strerror(error));
        return false;
    }
    _children.push_back(child);
    return true;
}

}  // namespace halvane::engine
