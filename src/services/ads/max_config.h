// The ad units of this platform in the service config.
#pragma once

#include "app/config/service_config.h"

namespace halvane {
inline namespace MaxConfigExtension {

inline const std::string& BannerAdUnitId(const IServiceConfig& config) {
    return config.AndroidBannerAdUnitId;
}
inline const std::string& InterstitialAdUnitId(const IServiceConfig& config) {
    return config.AndroidInterstitialAdUnitId;
}
inline const std::string& RewardedAdUnitId(const IServiceConfig& config) {
    return config.AndroidRewardedAdUnitId;
}

}  // namespace MaxConfigExtension
}  // namespace halvane
