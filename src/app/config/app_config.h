// The settings of the app as a whole: "App Config".
#pragma once

#include <string>
#include <vector>

#include "app/config/config_file.h"
#include "app/config/remote_config.h"

namespace halvane {

struct IAppConfig : SearchableConfigObject {
    int FirstAdFreeSeconds = 0;  // from the start of the first session to its first interstitial
    int AdFreeSeconds = 0;       // after an interstitial
    int AdFreeSkips = 0;         // skipped chances after which one is shown all the same
    int TargetFrameRate = 0;

    bool ConsentAlertShowPreConsent = false;
    bool ConsentAlertShowOnAppStart = false;
    bool ConsentAlertShowBeforeAd = false;
    bool ConsentAlertShowAfterLevel = false;
    int ConsentAlertLevel = 0;
    int ConsentAlertPopupType = 0;  // the number of the pre-consent popup's template

    std::vector<std::string> AssociatedDomains;
    bool UseRemoteConfig = false;

    std::string RegionUrl;            // without a closing slash; empty takes the country from the locale
    std::string PrivacyEmailAddress;  // where players ask for their data
    std::string GdprDeleteDataUrl;
    std::string GdprDeleteDataKey;
    std::string GdprDeleteDataVersion;

    std::string LoggingHost;
    int LoggingPort = 0;

    std::string LtvPredictionUrlPattern;
    std::string LtvPredictionApiVersion;
    int ConversionValueTimeWindow = 0;

    bool UseReachability = false;
    std::string ReachabilityHost;
    float ReachabilityOnlineInterval = 0;  // seconds between probes
    float ReachabilityOfflineInterval = 0;

    std::string ScreenRecorderAppId;  // in the store; the recording popup sends testers there

    Vector2 ReferenceResolution{};  // the size of a canvas, in its own units
};

struct ScriptableAppConfig final : IAppConfig, IRemoteConfig, ConfigFile<ScriptableAppConfig> {
    void Update() override;
};

void ReadJson(const engine::JsonReader& json, IAppConfig& config);

}  // namespace halvane
