// Stands in for the social network's library: keeps its settings, and writes to the journal as "social".
#pragma once

#include "sdk/social/social_sdk.h"

namespace halvane::sdk {

// A declaration is enough here, because the class only holds a reference.
class Worker;

// The setters only change the kept settings; the journal is written to by ActivateApp and
// LogAppEvent.
class LocalSocialSdk : public ISocialSdk {
public:
    // The flags stay off and the lists empty until a setter is called.
    struct PrivacySettings {
        bool AdvertiserIdCollection = false;
        bool AutoLogAppEvents = false;
        bool AdvertiserTracking = false;
        Options DataProcessing;
        // Kept apart from DataProcessing: setting one list leaves the other as it was.
        Options AdNetworkDataProcessing;
    };

    explicit LocalSocialSdk(Worker& answers) : _answers(answers) {}

    // The reference shows later changes too, so copy the settings to compare them before and after
    // a call.
    const PrivacySettings& Settings() const { return _settings; }

    void Initialize(std::function<void()> onComplete) override;

    void SetAdvertiserIdCollectionEnabled(bool enabled) override { _settings.AdvertiserIdCollection = enabled; }
    void SetAutoLogAppEventsEnabled(bool enabled) override { _settings.AutoLogAppEvents = enabled; }
    void SetAdvertiserTrackingEnabled(bool enabled) override { _settings.AdvertiserTracking = enabled; }
    // Replaces the whole list, so an empty one clears the earlier options.
    void SetDataProcessingOptions(const Options& options) override { _settings.DataProcessing = options; }
    void SetAdNetworkDataProcessingOptions(const Options& options) override {
        _settings.AdNetworkDataProcessing = options;
    }

    void ActivateApp() override;
    void LogAppEvent(std::string_view name, std::optional<float> valueToSum, Parameters parameters) override;

private:
    // Not owned. The worker must outlive this object's last call to Initialize.
    Worker& _answers;
    PrivacySettings _settings;
};

}  // namespace halvane::sdk
