// The keys and tokens of the outside services: "Service Config".
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/config/config_file.h"
#include "app/config/remote_config.h"
#include "app/config/xpromo_entry.h"
#include "sdk/attribution/attribution_sdk.h"

namespace halvane {

enum class BannerPosition { Top, Bottom };

struct IServiceConfig : SearchableConfigObject {
    std::string AdjustAppToken;
    std::int64_t AdjustSecretId = 0;
    std::int64_t AdjustSecretInfo1 = 0;
    std::int64_t AdjustSecretInfo2 = 0;
    std::int64_t AdjustSecretInfo3 = 0;
    std::int64_t AdjustSecretInfo4 = 0;
    sdk::AttributionLogLevel AdjustLogLevel{};
    std::string AdjustClickTrackingUrl;  // without a closing slash; empty sends no clicks

    std::string AdjustSkinUnlocked;  // this and the next seven are event tokens
    std::string AdjustSkinSelected;
    std::string AdjustAdClicked;
    std::string AdjustLevelComplete;
    std::string AdjustNotificationOpen;
    std::string AdjustDeeplinkOpen;
    std::string AdjustNotificationPermission;
    std::string AdjustConversionValue;

    std::string RemoteConfigUrl;  // of the remote document; empty fetches nothing

    std::string IosAppId;
    bool HasStorePage = false;  // of this app; without one nothing offers to rate it

    std::string MaxSdkKey;
    halvane::BannerPosition BannerPosition{};
    std::string AndroidBannerAdUnitId;
    std::string AndroidInterstitialAdUnitId;
    std::string AndroidRewardedAdUnitId;
    std::string IosBannerAdUnitId;
    std::string IosInterstitialAdUnitId;
    std::string IosRewardedAdUnitId;

    std::vector<XpromoEntry> XpromoEntries;
};

struct ScriptableServiceConfig final : IServiceConfig, ConfigFile<ScriptableServiceConfig> {};

void ReadJson(const engine::JsonReader& json, IServiceConfig& config);

}  // namespace halvane
