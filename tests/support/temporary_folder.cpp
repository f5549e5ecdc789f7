/*
 * Makes a uniquely named folder in the system's temporary place and removes it with all its
 * content on destruction.
 */
#include "support/temporary_folder.h"

#include <cstdlib>
#include <fstream>

namespace halvane::test {

TemporaryFolder::TemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "belvex-XXXXXX";
    // `mkdtemp` replaces the X's within `pattern` itself, so the real name is known only
    // afterwards.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("Could not make the folder " + pattern);
    _path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    // Taking an error code keeps `remove_all` from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

std::filesystem::path TemporaryFolder::Write(const std::filesystem::path& file, std::string_view content) const {
    auto path = _path / file;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << content;
    return path;
}

}  // namespace halvane::test
