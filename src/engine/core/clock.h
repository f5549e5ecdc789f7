// Frame time, the fixed physics step and the calendar.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/date_time.h"
#include "engine/core/service.h"

namespace halvane::engine {

// All times are seconds. Time spent asleep counts in none of the frame times.
class Clock : public Service<Clock> {
public:
    static constexpr float kFixedDeltaTime = 0.02f;
    // A longer frame counts as this long, which bounds the physics steps after a stall.
    static constexpr float kMaxDeltaTime = 0.1f;

    // `utcNow` replaces the system's calendar when it is given.
    explicit Clock(std::function<DateTime()> utcNow = {}) : _utcNow(std::move(utcNow)) {}

    float DeltaTime() const { return _deltaTime; }
    float UnscaledDeltaTime() const { return _unscaledDeltaTime; }
    double Time() const { return _time; }
    double UnscaledTime() const { return _unscaledTime; }
    std::uint64_t FrameCount() const { return _frameCount; }

    float TimeScale() const { return _timeScale; }
    void SetTimeScale(float scale) { _timeScale = scale > 0 ? scale : 0; }

    DateTime UtcNow() const;
    DateTime LocalNow() const;

    // How far this frame lies between the last fixed step and the next, from 0 to 1.
    float FixedStepFraction() const { return static_cast<float>(_unsteppedTime / kFixedDeltaTime); }

    // For the engine's loop.
    void BeginFrame(float elapsed);
    bool TakeFixedStep();

private:
    std::function<DateTime()> _utcNow;
    float _timeScale = 1;
    float _deltaTime = 0;
    float _unscaledDeltaTime = 0;
    double _time = 0;
    double _unscaledTime = 0;
    double _unsteppedTime = 0;
    std::uint64_t _frameCount = 0;
};

}  // namespace halvane::engine
