// Calendar time, in the unit in which dates are stored.
#pragma once

#include <chrono>
#include <compare>
#include <cstdint>

namespace halvane {

// A length of time in ticks of 100 nanoseconds. Any std::chrono duration of whole ticks converts to it.
using TimeSpan = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

constexpr double TotalSeconds(TimeSpan span) {
    return std::chrono::duration<double>(span).count();
}

constexpr TimeSpan FromSeconds(double seconds) {
    return std::chrono::duration_cast<TimeSpan>(std::chrono::duration<double>(seconds));
}

// A moment, as ticks since 1 January of year 1. Whether it is local or UTC is up to its source.
struct DateTime {
    static constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;
    static constexpr std::int64_t kMaxTicks = 3'155'378'975'999'999'999;  // the end of the year 9999

    std::int64_t Ticks = 0;

    static constexpr DateTime FromUnixTime(TimeSpan sinceEpoch) { return {kUnixEpochTicks + sinceEpoch.count()}; }
    constexpr TimeSpan UnixTime() const { return TimeSpan(Ticks - kUnixEpochTicks); }

    // NOLINTNEXTLINE(modernize-use-nullptr): the 0 is one that the compiler writes
    friend constexpr auto operator<=>(DateTime, DateTime) = default;
    friend constexpr DateTime operator+(DateTime date, TimeSpan span) { return {date.Ticks + span.count()}; }
    friend constexpr DateTime operator-(DateTime date, TimeSpan span) { return {date.Ticks - span.count()}; }
    friend constexpr TimeSpan operator-(DateTime end, DateTime start) { return TimeSpan(end.Ticks - start.Ticks); }
};

}  // namespace halvane
