/*
 * Finds and reads files by searching the folders in order, and prunes the cache that Load fills. A
 * missing file gives an empty result, while one that is found but cannot be used throws
 * ResourceError.
 */
#include "engine/resources/resources.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace halvane::engine {
namespace {

// Judged by the name alone, so "a/../b" is refused too. An absolute path must not pass, because
// joining it to a folder would discard the folder.
bool StaysInsideFolder(std::string_view file) {
    const std::filesystem::path path(file);
    return file.find('\0') == std::string_view::npos && path.is_relative() &&
           std::none_of(path.begin(), path.end(), [](const auto& step) { return step == ".."; });
}

ResourceError TooLarge(std::string_view file, std::uintmax_t size) {
    return {file, "it holds " + std::to_string(size) + " bytes, more than the " +
                      std::to_string(Resources::kMostFileBytes) + " that a resource may"};
}

}  // namespace

std::optional<std::filesystem::path> Resources::Find(std::string_view file) const {
    if (!StaysInsideFolder(file)) return std::nullopt;
    for (const auto& folder : _folders) {
        // With an error code, a folder that cannot be examined counts as not having the file, and
        // the search goes on.
        std::error_code error;
        if (auto path = folder / file; std::filesystem::is_regular_file(path, error)) return path;
    }
    return std::nullopt;
}

std::optional<std::string> Resources::ReadFile(std::string_view file) const {
    const auto path = Find(file);
    if (!path) return std::nullopt;
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(*path, error);
    // A failed file_size returns the largest value, so the error is ruled out before comparing.
    if (!error && size > kMostFileBytes) throw TooLarge(file, size);
    const std::ifstream stream(*path, std::ios::binary);
    if (error || !stream) throw ResourceError(file, "it cannot be read");
    std::ostringstream content;
    content << stream.rdbuf();
    // It may have grown since it was measured.
    if (content.view().size() > kMostFileBytes) throw TooLarge(file, content.view().size());
    return std::move(content).str();
}

// A count of 1 means that only the cache still holds the resource.
void Resources::UnloadUnused() {
    // One resource may have been the last user of another.
    while (std::erase_if(_loaded, [](const auto& entry) { return entry.second.use_count() == 1; }) > 0) continue;
}

}  // namespace halvane::engine
