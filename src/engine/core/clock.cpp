/*
 * Advances the frame times and supplies the calendar. BeginFrame adds the scaled frame time to a
 * balance, from which TakeFixedStep pays one step per call until it returns false.
 */
#include "engine/core/clock.h"

#include <algorithm>
#include <ctime>

namespace halvane::engine {

DateTime Clock::UtcNow() const {
    if (_utcNow) return _utcNow();
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return DateTime::FromUnixTime(std::chrono::duration_cast<TimeSpan>(sinceEpoch));
}

DateTime Clock::LocalNow() const {
    const DateTime utc = UtcNow();
    const std::time_t seconds = std::chrono::duration_cast<std::chrono::seconds>(utc.UnixTime()).count();
    std::tm local{};
    localtime_r(&seconds, &local);
    // The offset is the one in force at that moment, so daylight saving is included.
    return utc + std::chrono::seconds(local.tm_gmtoff);
}

void Clock::BeginFrame(float elapsed) {
    _unscaledDeltaTime = std::clamp(elapsed, 0.0f, kMaxDeltaTime);
    _deltaTime = _unscaledDeltaTime * _timeScale;
    _unscaledTime += _unscaledDeltaTime;
    _time += _deltaTime;
    _unsteppedTime += _deltaTime;
    ++_frameCount;
}

bool Clock::TakeFixedStep() {
    if (_unsteppedTime < kFixedDeltaTime) return false;
    // The rest carries over: 0.05 seconds pay for two steps and leave 0.01, a FixedStepFraction of
    // 0.5.
    _unsteppedTime -= kFixedDeltaTime;
    return true;
}

}  // namespace halvane::engine
