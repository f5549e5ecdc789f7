// The libraries of the outside services, for one run of the app. The app reaches each through its interface's Instance.
#pragma once

#include <memory>

#include "sdk/analytics_suite/analytics_suite.h"
#include "sdk/attribution/attribution_sdk.h"
#include "sdk/engine_analytics/engine_analytics.h"
#include "sdk/journal.h"
#include "sdk/remote_config/remote_config_source.h"
#include "sdk/social/social_sdk.h"

namespace halvane::sdk {

// Starts out with the local stand-ins. To use a vendor's library, assign it before the pipeline is built.
struct OutsideServices {
    explicit OutsideServices(std::function<std::string()> remoteConfigAddress);

    Journal Events;
    // The thread from which stand-ins answer. Drained before each frame, an answer takes exactly one frame.
    Worker Answers;

    std::unique_ptr<IAttributionSdk> Attribution;
    std::unique_ptr<IEngineAnalytics> EngineAnalytics;
    std::unique_ptr<ISocialSdk> Social;
    std::unique_ptr<IAnalyticsSuite> Suite;
    std::unique_ptr<IRemoteConfigSource> RemoteConfig;
};

}  // namespace halvane::sdk
