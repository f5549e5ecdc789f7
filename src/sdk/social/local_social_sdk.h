// Stands in for the social network's library. It keeps its settings, and nothing leaves the machine.
#pragma once

#include "engine/core/ref.h"
#include "sdk/social/social_sdk.h"

namespace halvane::sdk {

class LocalSocialSdk final : public ISocialSdk, public Trackable {
public:
    struct PrivacySettings {
        bool AdvertiserIdCollection = false;
        bool AutoLogAppEvents = false;
        bool AdvertiserTracking = false;
        Options DataProcessing;
        Options AdNetworkDataProcessing;
    };

    const PrivacySettings& Settings() const { return _settings; }

    void Initialize(std::function<void()> onComplete) override;

    void SetAdvertiserIdCollectionEnabled(bool enabled) override { _settings.AdvertiserIdCollection = enabled; }
    void SetAutoLogAppEventsEnabled(bool enabled) override { _settings.AutoLogAppEvents = enabled; }
    void SetAdvertiserTrackingEnabled(bool enabled) override { _settings.AdvertiserTracking = enabled; }
    void SetDataProcessingOptions(const Options& options) override { _settings.DataProcessing = options; }
    void SetAdNetworkDataProcessingOptions(const Options& options) override {
        _settings.AdNetworkDataProcessing = options;
    }

private:
    PrivacySettings _settings;
};

}  // namespace halvane::sdk
