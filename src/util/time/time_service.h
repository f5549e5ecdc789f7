// The app's single source of time.
#pragma once

#include <memory>
#include <string>

#include "engine/core/clock.h"

namespace halvane {

// TimeService reads time through this interface, so another source can be given to it without a
// change to its callers.
class ITimeProvider {
public:
    // TimeService deletes its provider through this base, which needs the destructor to be
    // virtual.
    virtual ~ITimeProvider() = default;

    virtual DateTime Now() const = 0;  // local
    virtual DateTime UtcNow() const = 0;
    virtual float DeltaTime() const = 0;  // scaled seconds of the last frame
    virtual float TimeScale() const = 0;
    virtual void SetTimeScale(float scale) = 0;
};

// Holds no state: each call goes to the one engine clock, so a time scale set here holds for
// whatever else reads that clock.
class EngineTimeProvider final : public ITimeProvider {
public:
    DateTime Now() const override { return engine::Clock::Instance().LocalNow(); }
    DateTime UtcNow() const override { return engine::Clock::Instance().UtcNow(); }
    float DeltaTime() const override { return engine::Clock::Instance().DeltaTime(); }
    float TimeScale() const override { return engine::Clock::Instance().TimeScale(); }
    void SetTimeScale(float scale) override { engine::Clock::Instance().SetTimeScale(scale); }
};

class TimeService : public Service<TimeService> {
public:
    // Takes ownership of the provider, which must not be null, since the calls below use it
    // without a check.
    explicit TimeService(std::unique_ptr<ITimeProvider> timeProvider = std::make_unique<EngineTimeProvider>())
        : _timeProvider(std::move(timeProvider)) {}

    DateTime Now() const { return _timeProvider->Now(); }
    DateTime UtcNow() const { return _timeProvider->UtcNow(); }
    float DeltaTime() const { return _timeProvider->DeltaTime(); }
    float TimeScale() const { return _timeProvider->TimeScale(); }
    void SetTimeScale(float scale) { _timeProvider->SetTimeScale(scale); }

    // The two largest units: "2d 5h", "3h 7m", "12m 0s", "42s". A negative span is "0s".
    static std::string GetReadableTimeSpan(DateTime starDate, DateTime endDate);

private:
    std::unique_ptr<ITimeProvider> _timeProvider;
};

}  // namespace halvane
