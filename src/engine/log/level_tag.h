// The tag with which a line of the log opens.
#pragma once

#include <array>
#include <string_view>

#include "engine/log/log.h"

namespace halvane::engine {

// All are of one width, with the space that follows them.
inline std::string_view LevelTag(LogLevel level) {
    constexpr std::array kTags{"[DEBUG] ", "[INFO]  ", "[WARN]  ", "[ERROR] ", "[FATAL] "};
    return kTags.at(static_cast<std::size_t>(level));
}

}  // namespace halvane::engine
