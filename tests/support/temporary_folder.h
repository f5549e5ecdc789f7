// A folder that exists for the length of a test.
#pragma once

#include <filesystem>
#include <string_view>

namespace halvane::test {

class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }

    // Writes a file below the folder, making the folders on the way, and returns its path.
    std::filesystem::path Write(const std::filesystem::path& file, std::string_view content) const;

private:
    std::filesystem::path _path;
};

}  // namespace halvane::test
