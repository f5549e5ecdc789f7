// Where the typefaces are on the disk.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace halvane::engine {

class Resources;

inline constexpr std::string_view kDefaultFontName = "Quicksand-Medium";

// Looks in assets/fonts, then among the system's Quicksand files.
std::optional<std::filesystem::path> FindFontFile(const Resources& resources, std::string_view name);

}  // namespace halvane::engine
