// The app-events library of a social network.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/service.h"
#include "sdk/parameters.h"

namespace halvane::sdk {

class ISocialSdk : public Service<ISocialSdk> {
public:
    using Options = std::vector<std::string>;

    virtual ~ISocialSdk() = default;

    // Calls back later, on any thread.
    virtual void Initialize(std::function<void()> onComplete) = 0;

    virtual void SetAdvertiserIdCollectionEnabled(bool enabled) = 0;
    virtual void SetAutoLogAppEventsEnabled(bool enabled) = 0;
    virtual void SetAdvertiserTrackingEnabled(bool enabled) = 0;
    // The library and its ad network each keep a list of their own.
    virtual void SetDataProcessingOptions(const Options& options) = 0;
    virtual void SetAdNetworkDataProcessingOptions(const Options& options) = 0;

    virtual void ActivateApp() = 0;
    virtual void LogAppEvent(std::string_view name, std::optional<float> valueToSum, Parameters parameters) = 0;
};

}  // namespace halvane::sdk
