/*
 * Writes a span of time as text in whole units, dropping what is smaller.
 */
#include "util/time/time_service.h"

#include <algorithm>

#include <fmt/core.h>

namespace halvane {

std::string TimeService::GetReadableTimeSpan(DateTime starDate, DateTime endDate) {
    // Cut to whole seconds, not rounded up. 90061 seconds make 1501 minutes and 25 hours, hence
    // "1d 1h".
    const auto seconds = std::chrono::floor<std::chrono::seconds>(std::max(endDate - starDate, TimeSpan(0))).count();
    const auto minutes = seconds / 60;
    const auto hours = minutes / 60;
    if (hours >= 24) return fmt::format("{}d {}h", hours / 24, hours % 24);
    if (hours >= 1) return fmt::format("{}h {}m", hours, minutes % 60);
    if (minutes >= 1) return fmt::format("{}m {}s", minutes, seconds % 60);
    return fmt::format("{}s", seconds);
}

}  // namespace halvane
