// What the app is called, for players, stores and services.
#pragma once

#include <string_view>

namespace halvane::AppInfo {

inline constexpr std::string_view kProductName = "Belvex";
inline constexpr std::string_view kIdentifier = "com.halvane.belvex";

// The project's version, such as "1.0.0".
std::string_view Version();

}  // namespace halvane::AppInfo
