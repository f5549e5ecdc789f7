// The events that have reached the trackers, as the debug tracker words them.
#pragma once

#include "support/log_capture.h"

namespace halvane::test {

// Oldest first, such as "TrackLevelStart(1, 1, False)"; only those that start with `prefix`. To see arguments that
// these lines leave out, make a TrackingService with a tracker of the test's own: the newest service is the Instance.
inline std::vector<std::string> TrackedEvents(const LogCapture& log, std::string_view prefix = {}) {
    constexpr std::string_view kTag = "[DEBUG] DebugTracker: ";
    std::vector<std::string> events;
    for (const std::string& line : log.Lines()) {
        if (line.starts_with(kTag) && line.substr(kTag.size()).starts_with(prefix)) {
            events.push_back(line.substr(kTag.size()));
        }
    }
    return events;
}

}  // namespace halvane::test
