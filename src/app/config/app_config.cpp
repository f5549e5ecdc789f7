/*
 * Fills the app's settings from JSON, and lays remote values over some of them. ReadJson handles
 * every field, while Update covers a smaller set, so a setting without a line in Update keeps the
 * value from the file. Each key is spelled like its field, and a new setting needs a line in
 * ReadJson, plus one in Update if it is to be changed remotely.
 */
#include "app/config/app_config.h"

namespace halvane {

void ReadJson(const engine::JsonReader& json, IAppConfig& config) {
    json.Read("FirstAdFreeSeconds", config.FirstAdFreeSeconds);
    json.Read("AdFreeSeconds", config.AdFreeSeconds);
    json.Read("AdFreeSkips", config.AdFreeSkips);
    json.Read("TargetFrameRate", config.TargetFrameRate);
    json.Read("ConsentAlertShowPreConsent", config.ConsentAlertShowPreConsent);
    json.Read("ConsentAlertShowOnAppStart", config.ConsentAlertShowOnAppStart);
    json.Read("ConsentAlertShowBeforeAd", config.ConsentAlertShowBeforeAd);
    json.Read("ConsentAlertShowAfterLevel", config.ConsentAlertShowAfterLevel);
    json.Read("ConsentAlertLevel", config.ConsentAlertLevel);
    json.Read("ConsentAlertPopupType", config.ConsentAlertPopupType);
    json.Read("AssociatedDomains", config.AssociatedDomains);
    // Has no line in Update, so the remote values cannot change it.
    json.Read("UseRemoteConfig", config.UseRemoteConfig);
    json.Read("RegionUrl", config.RegionUrl);
    json.Read("PrivacyEmailAddress", config.PrivacyEmailAddress);
    json.Read("GdprDeleteDataUrl", config.GdprDeleteDataUrl);
    json.Read("GdprDeleteDataKey", config.GdprDeleteDataKey);
    json.Read("GdprDeleteDataVersion", config.GdprDeleteDataVersion);
    json.Read("LoggingHost", config.LoggingHost);
    json.Read("LoggingPort", config.LoggingPort);
    json.Read("LtvPredictionUrlPattern", config.LtvPredictionUrlPattern);
    json.Read("LtvPredictionApiVersion", config.LtvPredictionApiVersion);
    json.Read("ConversionValueTimeWindow", config.ConversionValueTimeWindow);
    json.Read("UseReachability", config.UseReachability);
    json.Read("ReachabilityHost", config.ReachabilityHost);
    json.Read("ReachabilityOnlineInterval", config.ReachabilityOnlineInterval);
    json.Read("ReachabilityOfflineInterval", config.ReachabilityOfflineInterval);
    json.Read("ScreenRecorderAppId", config.ScreenRecorderAppId);
    json.Read("ReferenceResolution", config.ReferenceResolution);
    // Both sides must be above zero, so 1080 by 0 fails. The field starts at zero, so it also
    // fails if the read above leaves it untouched. This check must stay after that read.
    if (config.ReferenceResolution.x <= 0 || config.ReferenceResolution.y <= 0) {
        json["ReferenceResolution"].Fail("must be positive");
    }
}

// Writes straight into the fields that ReadJson filled, so it belongs after the file has been
// read. The check on ReferenceResolution need not be repeated, because that field is not touched
// here.
void ScriptableAppConfig::Update() {
    const RemoteOverrides remote("App");
    remote.Read("FirstAdFreeSeconds", FirstAdFreeSeconds);
    remote.Read("AdFreeSeconds", AdFreeSeconds);
    remote.Read("AdFreeSkips", AdFreeSkips);
    remote.Read("ConsentAlertShowPreConsent", ConsentAlertShowPreConsent);
    remote.Read("ConsentAlertShowOnAppStart", ConsentAlertShowOnAppStart);
    remote.Read("ConsentAlertShowBeforeAd", ConsentAlertShowBeforeAd);
    remote.Read("ConsentAlertShowAfterLevel", ConsentAlertShowAfterLevel);
    remote.Read("ConsentAlertLevel", ConsentAlertLevel);
    remote.Read("ConsentAlertPopupType", ConsentAlertPopupType);
    // The URL, key and version are three separate overrides, so a new URL that needs another key
    // or version must be sent together with them.
    remote.Read("GdprDeleteDataUrl", GdprDeleteDataUrl);
    remote.Read("GdprDeleteDataKey", GdprDeleteDataKey);
    remote.Read("GdprDeleteDataVersion", GdprDeleteDataVersion);
    // LtvPredictionApiVersion is not overridden, so a remote pattern has to suit the version given
    // in the file.
    remote.Read("LtvPredictionUrlPattern", LtvPredictionUrlPattern);
    remote.Read("ConversionValueTimeWindow", ConversionValueTimeWindow);
    // Only the switch is remote. The host and the two intervals come from the file, which should
    // hold usable values even where it leaves reachability off.
    remote.Read("UseReachability", UseReachability);
}

}  // namespace halvane
