// Where the installed program keeps and finds its files.
#pragma once

#include <filesystem>
#include <string_view>

namespace halvane::engine {

// $XDG_DATA_HOME/<program> and $XDG_STATE_HOME/<program>, with the usual defaults below the home folder.
std::filesystem::path UserDataFolder(std::string_view program);
std::filesystem::path UserStateFolder(std::string_view program);
// $XDG_RUNTIME_DIR/<program>, or <program>-<user id> in $TMPDIR or /tmp without one: for sockets and the like.
std::filesystem::path UserRuntimeFolder(std::string_view program);

// The nearest "assets" or "share/<program>/assets" beside or above the executable. Throws when there is none.
std::filesystem::path FindAssetFolder(std::string_view program);

}  // namespace halvane::engine
