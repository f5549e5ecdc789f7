// Stands in for the attribution library: writes to the journal as "attribution", and nothing at all while disabled.
#pragma once

#include <map>

#include "sdk/attribution/attribution_sdk.h"
#include "sdk/parameters.h"

namespace halvane::sdk {

class LocalAttributionSdk : public IAttributionSdk {
public:
    // Works before and after the start; what was dropped while disabled is not sent later.
    void SetEnabled(bool enabled) override { _enabled = enabled; }
    void DisableThirdPartySharing() override { _thirdPartySharing = false; }

    void Start(AttributionSettings settings) override;
    void SendFirstPackages() override;

    void AddSessionCallbackParameter(const std::string& name, const std::string& value) override {
        // A repeated name replaces the earlier value, and entries already written keep the old
        // one.
        _sessionParameters[name] = value;
    }
    void RemoveSessionCallbackParameter(const std::string& name) override { _sessionParameters.erase(name); }

    std::string DeviceId() override { return _deviceId; }

    void TrackEvent(AttributionEvent event) override;

private:
    // Both flags are needed, and enabling alone does not start anything.
    bool IsRunning() const { return _started && _enabled; }
    void Send(std::string_view event, Parameters parameters) const;

    bool _enabled = true;
    bool _started = false;
    // Only Start reads this, for its settings entry, so a later change does not show in the
    // journal.
    bool _thirdPartySharing = true;
    std::map<std::string, std::string> _sessionParameters;
    // Empty until SendFirstPackages runs while started and enabled.
    std::string _deviceId;
};

}  // namespace halvane::sdk
