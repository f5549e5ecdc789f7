#include "app/config/currency_config.h"

#include <limits>

namespace halvane {

void ReadJson(const engine::JsonReader& json, ICurrencyConfig& config) {
    json.Read("FlyingMoneyCurveDistance", config.FlyingMoneyCurveDistance);
    json.Read("FlyingMoneyDuration", config.FlyingMoneyDuration);
    json.Read("FlyingMoneyDelay", config.FlyingMoneyDelay);
    json.Read("FlyingMoneyParticles", config.FlyingMoneyParticles);
    json.Read("CurrencyFromLevelCompleteMin", config.CurrencyFromLevelCompleteMin);
    json.Read("CurrencyFromLevelCompleteMax", config.CurrencyFromLevelCompleteMax, config.CurrencyFromLevelCompleteMin,
              std::numeric_limits<int>::max());
    json.Read("CurrencyMultiplier", config.CurrencyMultiplier);
    json.Read("CurrencyMultiplierLevelStart", config.CurrencyMultiplierLevelStart);
    json.Read("CurrencyMultiplierLevelInterval", config.CurrencyMultiplierLevelInterval);
}

void PrefabCurrencyConfig::Update() {
    const RemoteOverrides remote("Currency");
    remote.Read("CurrencyMultiplier", CurrencyMultiplier);
    remote.Read("CurrencyMultiplierLevelStart", CurrencyMultiplierLevelStart);
    remote.Read("CurrencyMultiplierLevelInterval", CurrencyMultiplierLevelInterval);
}

}  // namespace halvane
