// Paces the frames, whether or not the display does.
#pragma once

#include <algorithm>
#include <chrono>

namespace halvane::engine {

class FrameLimiter {
public:
    using TimePoint = std::chrono::steady_clock::time_point;

    // When the next frame should start. A late frame is made up for, but never by more than one frame's time.
    TimePoint NextFrame(TimePoint now, int framesPerSecond) {
        const auto period = std::chrono::nanoseconds(std::chrono::seconds(1)) / framesPerSecond;
        _due = std::max(_due + period, now - period);
        return _due;
    }

private:
    TimePoint _due{};
};

}  // namespace halvane::engine
