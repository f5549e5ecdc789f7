// Stands in for the engine vendor's analytics: writes to the journal as "engine", once started and while switched on.
#pragma once

#include "sdk/engine_analytics/engine_analytics.h"

namespace halvane::sdk {

class LocalEngineAnalytics : public IEngineAnalytics {
public:
    void SetInitializeOnStartup(bool initialize) override { _started = initialize; }
    void ResumeInitialization() override { _started = true; }
    void SetSwitches(EngineAnalyticsSwitches switches) override;

    void SendCustomEvent(std::string_view name, Parameters values) override;
    void SendLevelEvent(LevelEvent event, int levelIndex, Parameters values) override;

private:
    bool _started = true;
    bool _enabled = true;
};

}  // namespace halvane::sdk
