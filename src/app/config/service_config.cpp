/*
 * Fills the service config from JSON: attribution, remote config, store, ads and cross-promotion.
 * The address of the remote document is itself one of these values, so the config has to be loaded
 * before anything can be fetched. It has no Update, and its values are not overridden by that
 * document.
 */
#include "app/config/service_config.h"

namespace halvane {

namespace {

using sdk::AttributionLogLevel;

// Maps the strings used in the file to log levels. The strings are part of the file format and
// must stay as they are when an enumerator is renamed.
const engine::EnumNames<AttributionLogLevel> kLogLevels = {
    {"Verbose", AttributionLogLevel::Verbose}, {"Debug", AttributionLogLevel::Debug},
    {"Info", AttributionLogLevel::Info},       {"Warn", AttributionLogLevel::Warn},
    {"Error", AttributionLogLevel::Error},     {"Suppress", AttributionLogLevel::Suppress}};

}  // namespace

// Reads one element of XpromoEntries. Only the name is read as a plain key; the rest are optional,
// so that an app found in a single store can leave out the other store's id and tracker.
static void ReadJson(const engine::JsonReader& json, XpromoEntry& entry) {
    json.Read("Name", entry.Name);
    json.ReadOptional("AppStoreAppId", entry.AppStoreAppId);
    json.ReadOptional("GooglePlayAppId", entry.GooglePlayAppId);
    json.ReadOptional("AndroidTracker", entry.AndroidTracker);
    json.ReadOptional("iOSTracker", entry.iOSTracker);
    json.ReadOptional("VideoClip", entry.VideoClip);
    json.ReadOptional("NonEuOnly", entry.NonEuOnly);
}

void ReadJson(const engine::JsonReader& json, IServiceConfig& config) {
    json.Read("AdjustAppToken", config.AdjustAppToken);
    // This and the next four numbers have 64-bit fields, so values above 2147483647 fit, which a
    // 32-bit int could not hold.
    json.Read("AdjustSecretId", config.AdjustSecretId);
    json.Read("AdjustSecretInfo1", config.AdjustSecretInfo1);
    json.Read("AdjustSecretInfo2", config.AdjustSecretInfo2);
    json.Read("AdjustSecretInfo3", config.AdjustSecretInfo3);
    json.Read("AdjustSecretInfo4", config.AdjustSecretInfo4);
    json.Read("AdjustLogLevel", config.AdjustLogLevel, kLogLevels);
    json.ReadOptional("AdjustClickTrackingUrl", config.AdjustClickTrackingUrl);
    json.Read("AdjustSkinUnlocked", config.AdjustSkinUnlocked);
    json.Read("AdjustSkinSelected", config.AdjustSkinSelected);
    json.Read("AdjustAdClicked", config.AdjustAdClicked);
    json.Read("AdjustLevelComplete", config.AdjustLevelComplete);
    json.Read("AdjustNotificationOpen", config.AdjustNotificationOpen);
    json.Read("AdjustDeeplinkOpen", config.AdjustDeeplinkOpen);
    json.Read("AdjustNotificationPermission", config.AdjustNotificationPermission);
    json.Read("AdjustConversionValue", config.AdjustConversionValue);
    // Optional, because having no address is a valid setup that turns fetching off.
    json.ReadOptional("RemoteConfigUrl", config.RemoteConfigUrl);
    json.Read("IosAppId", config.IosAppId);
    json.ReadOptional("HasStorePage", config.HasStorePage);
    json.Read("MaxSdkKey", config.MaxSdkKey);
    // In this free function BannerPosition means the enum. Inside IServiceConfig the field of the
    // same name hides it, hence the qualified type there.
    json.Read("BannerPosition", config.BannerPosition,
              {{"Top", BannerPosition::Top}, {"Bottom", BannerPosition::Bottom}});
    // The ids of both platforms are read whatever the platform, so one file serves both.
    json.Read("AndroidBannerAdUnitId", config.AndroidBannerAdUnitId);
    json.Read("AndroidInterstitialAdUnitId", config.AndroidInterstitialAdUnitId);
    json.Read("AndroidRewardedAdUnitId", config.AndroidRewardedAdUnitId);
    json.Read("IosBannerAdUnitId", config.IosBannerAdUnitId);
    json.Read("IosInterstitialAdUnitId", config.IosInterstitialAdUnitId);
    json.Read("IosRewardedAdUnitId", config.IosRewardedAdUnitId);
    json.Read("XpromoEntries", config.XpromoEntries);
}

}  // namespace halvane
