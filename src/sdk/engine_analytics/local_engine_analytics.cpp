/*
 * Writes custom and level events to the journal. Level events and the switches themselves go
 * through SendCustomEvent, so its one check of the started and enabled flags covers them all.
 */
#include "sdk/engine_analytics/local_engine_analytics.h"

#include <array>

#include "sdk/journal.h"

namespace halvane::sdk {

void LocalEngineAnalytics::SetSwitches(EngineAnalyticsSwitches switches) {
    // Set first, so that the entry below already obeys it: switching analytics off leaves no
    // entry.
    _enabled = switches.Analytics;
    SendCustomEvent("settings", {{"device_statistics", switches.DeviceStatistics},
                                 {"limit_user_tracking", switches.LimitUserTracking},
                                 {"performance_reporting", switches.PerformanceReporting}});
}

void LocalEngineAnalytics::SendCustomEvent(std::string_view name, Parameters values) {
    if (_started && _enabled) Journal::Instance().Record("engine", name, std::move(values));
}

void LocalEngineAnalytics::SendLevelEvent(LevelEvent event, int levelIndex, Parameters values) {
    // In the order of LevelEvent, which serves as the index: Quit is 2 and gives "level_quit".
    constexpr std::array kNames{"level_start", "level_complete", "level_quit", "level_fail", "level_skip"};
    values.emplace(values.begin(), "level_index", levelIndex);
    SendCustomEvent(kNames.at(static_cast<std::size_t>(event)), std::move(values));
}

}  // namespace halvane::sdk
