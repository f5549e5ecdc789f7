// A game's settings for the soft currency.
#pragma once

#include "app/config/config_file.h"
#include "app/config/remote_config.h"

namespace halvane {

struct ICurrencyConfig : SearchableConfigObject {
    float FlyingMoneyCurveDistance = 0;
    float FlyingMoneyDuration = 0;  // seconds
    float FlyingMoneyDelay = 0;     // seconds
    int FlyingMoneyParticles = 0;   // the most icons that fly at once

    int CurrencyFromLevelCompleteMin = 0;
    int CurrencyFromLevelCompleteMax = 0;  // included

    int CurrencyMultiplier = 0;
    int CurrencyMultiplierLevelStart = 0;  // the first level that offers it
    int CurrencyMultiplierLevelInterval = 0;
};

struct PrefabCurrencyConfig final : ICurrencyConfig, IRemoteConfig, ConfigFile<PrefabCurrencyConfig> {
    void Update() override;
};

void ReadJson(const engine::JsonReader& json, ICurrencyConfig& config);

}  // namespace halvane
