// The analytics service of an engine's vendor.
#pragma once

#include <string_view>

#include "engine/core/service.h"
#include "sdk/parameters.h"

namespace halvane::sdk {

enum class LevelEvent { Start, Complete, Quit, Fail, Skip };

struct EngineAnalyticsSwitches {
    bool Analytics = true;
    bool DeviceStatistics = true;
    bool LimitUserTracking = false;
    bool PerformanceReporting = true;
};

class IEngineAnalytics : public Service<IEngineAnalytics> {
public:
    virtual ~IEngineAnalytics() = default;

    // The service starts with the app, unless it is told not to; then it waits for ResumeInitialization.
    virtual void SetInitializeOnStartup(bool initialize) = 0;
    virtual void ResumeInitialization() = 0;
    virtual void SetSwitches(EngineAnalyticsSwitches switches) = 0;

    virtual void SendCustomEvent(std::string_view name, Parameters values) = 0;
    virtual void SendLevelEvent(LevelEvent event, int levelIndex, Parameters values) = 0;
};

}  // namespace halvane::sdk
