/*
 * Fills a currency config from JSON and later lets remote values replace its three multiplier
 * fields. The animation settings and the level reward have no remote keys.
 */
#include "app/config/currency_config.h"

#include <limits>

namespace halvane {
namespace {

// Each coin that flies is a widget of its own; the canvas is made and measured for about 200 on a screen.
constexpr int kMostFlyingCoins = 200;

}  // namespace

void ReadJson(const engine::JsonReader& json, ICurrencyConfig& config) {
    json.Read("FlyingMoneyCurveDistance", config.FlyingMoneyCurveDistance);
    json.Read("FlyingMoneyDuration", config.FlyingMoneyDuration, 0, kMostAnimationSeconds);
    json.Read("FlyingMoneyDelay", config.FlyingMoneyDelay, 0, kMostAnimationSeconds);
    json.Read("FlyingMoneyParticles", config.FlyingMoneyParticles, 0, kMostFlyingCoins);
    json.Read("CurrencyFromLevelCompleteMin", config.CurrencyFromLevelCompleteMin);
    // The minimum must already be read, as it is the lower bound here: with a minimum of 10, a
    // maximum of 5 is out of range.
    json.Read("CurrencyFromLevelCompleteMax", config.CurrencyFromLevelCompleteMax, config.CurrencyFromLevelCompleteMin,
              std::numeric_limits<int>::max());
    json.Read("CurrencyMultiplier", config.CurrencyMultiplier);
    json.Read("CurrencyMultiplierLevelStart", config.CurrencyMultiplierLevelStart);
    json.Read("CurrencyMultiplierLevelInterval", config.CurrencyMultiplierLevelInterval);
}

// Nothing here goes back to the file's value. If the file says 2 and a first document says 3, a
// second document without the key leaves 3.
void PrefabCurrencyConfig::Update() {
    const RemoteOverrides remote("Currency");
    remote.Read("CurrencyMultiplier", CurrencyMultiplier);
    remote.Read("CurrencyMultiplierLevelStart", CurrencyMultiplierLevelStart);
    remote.Read("CurrencyMultiplierLevelInterval", CurrencyMultiplierLevelInterval);
}

}  // namespace halvane
