/*
 * Works out where the program's data, state, runtime files and assets belong, from environment
 * variables and the executable's path. It creates no folders. Data, state and assets throw when no
 * place is found, while runtime files fall back to a temporary folder.
 */
#include "engine/platform/folders.h"

#include <cstdlib>

#include <fmt/core.h>
#include <unistd.h>

namespace halvane::engine {
namespace {

namespace fs = std::filesystem;

fs::path PathFromEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    return value ? value : "";
}

fs::path UserFolder(const char* variable, const char* belowHome) {
    // A relative value is passed over as if it were not set.
    if (auto folder = PathFromEnvironment(variable); folder.is_absolute()) return folder;
    if (auto home = PathFromEnvironment("HOME"); !home.empty()) return home / belowHome;
    throw std::runtime_error(fmt::format("There is no folder to save in: neither {} nor HOME is set", variable));
}

}  // namespace

fs::path UserDataFolder(std::string_view program) {
    return UserFolder("XDG_DATA_HOME", ".local/share") / program;
}

fs::path UserStateFolder(std::string_view program) {
    return UserFolder("XDG_STATE_HOME", ".local/state") / program;
}

fs::path UserRuntimeFolder(std::string_view program) {
    if (auto folder = PathFromEnvironment("XDG_RUNTIME_DIR"); folder.is_absolute()) return folder / program;
    fs::path temporary = PathFromEnvironment("TMPDIR");
    if (!temporary.is_absolute()) temporary = "/tmp";
    // The user's id keeps users of a shared temporary folder apart, as in "game-1000".
    return temporary / fmt::format("{}-{}", program, geteuid());
}

fs::path FindAssetFolder(std::string_view program) {
    const fs::path executable = fs::read_symlink("/proc/self/exe");
    // Starts from the executable itself and steps up before each look, so the root is the last
    // folder tried.
    for (fs::path folder = executable; folder.has_relative_path();) {
        folder = folder.parent_path();
        for (const fs::path& candidate : {folder / "assets", folder / "share" / program / "assets"}) {
            std::error_code ignored;
            // An error, such as a folder that may not be read, counts as not found, and the search
            // goes on.
            if (fs::is_directory(candidate / "configs", ignored)) return candidate;
        }
    }
    throw std::runtime_error(fmt::format("There is no assets folder beside or above {}", executable.string()));
}

}  // namespace halvane::engine
