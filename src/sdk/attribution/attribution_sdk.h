// The library of an attribution service, which measures installs and sessions.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/service.h"

namespace halvane::sdk {

enum class AttributionLogLevel { Verbose, Debug, Info, Warn, Error, Suppress };
enum class AttributionEnvironment { Sandbox, Production };

constexpr const char* NameOf(AttributionEnvironment environment) {
    return environment == AttributionEnvironment::Production ? "Production" : "Sandbox";
}

struct AttributionSettings {
    std::string AppToken;
    AttributionEnvironment Environment = AttributionEnvironment::Sandbox;
    bool AllowSuppressLogLevel = false;
    double DelayStart = 0;  // seconds for which the first packages are held back
    AttributionLogLevel LogLevel = AttributionLogLevel::Info;
    std::function<void(const std::string&)> OnLog;  // called on any thread
    std::array<std::int64_t, 5> AppSecret{};        // its id and its four parts
};

struct AttributionEvent {
    std::string Token;
    std::vector<std::pair<std::string, std::string>> CallbackParameters;
};

class IAttributionSdk : public Service<IAttributionSdk> {
public:
    virtual ~IAttributionSdk() = default;

    // Both may come before the start.
    virtual void SetEnabled(bool enabled) = 0;
    virtual void DisableThirdPartySharing() = 0;

    virtual void Start(AttributionSettings settings) = 0;
    // Ends the start's delay.
    virtual void SendFirstPackages() = 0;

    // These go with every later session and event.
    virtual void AddSessionCallbackParameter(const std::string& name, const std::string& value) = 0;
    virtual void RemoveSessionCallbackParameter(const std::string& name) = 0;

    // Empty until the service has given one.
    virtual std::string DeviceId() = 0;

    virtual void TrackEvent(AttributionEvent event) = 0;
};

}  // namespace halvane::sdk
