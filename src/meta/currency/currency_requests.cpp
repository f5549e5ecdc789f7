/*
 * Creates the request entities that the collecting system turns into balance. The CollectCurrency
 * functions leave no trace in the saves until that system runs, while GrantCurrency also reports
 * the amount and adds it to the stored sum of waiting grants.
 */
#include "meta/currency/currency_requests.h"

#include "app/user_data/preference_values.h"
#include "contexts/contexts.h"
#include "services/tracking/tracking_service.h"
#include "util/math/integers.h"

namespace halvane {
inline namespace GameContextCurrencyExtensions {

GameEntity& CollectCurrency(GameContext& game, int amount) {
    GameEntity& request = game.CreateEntity();
    request.isCollectableCurrency(true);
    request.AddCurrencyAmount(amount);
    request.isCurrencyCollected(true);
    return request;
}

GameEntity& CollectCurrencyAt(GameContext& game, Vector2 screenPosition, int amount) {
    GameEntity& request = CollectCurrency(game, amount);
    request.AddCurrencySourceScreen(screenPosition);
    return request;
}

GameEntity& CollectCurrencyAt(GameContext& game, Vector3 worldPosition, int amount) {
    GameEntity& request = CollectCurrency(game, amount);
    request.AddCurrencySourceWorld(worldPosition);
    return request;
}

}  // namespace GameContextCurrencyExtensions

void GrantCurrency(GameContext& game, const std::string& trigger, int amount, std::optional<Vector2> source) {
    // Currency has not grown yet, so the new balance is worked out here: 100 and a grant of 20
    // report 120.
    TrackingService::Instance().TrackCurrencyReceived(trigger, amount, SaturatingAdd(game.currency().Value, amount));
    // Added to what is there, as several grants may wait for the same pass.
    StorePreference(kUncollectedGrantsKey, SaturatingAdd(LoadPreference(kUncollectedGrantsKey, 0), amount));
    GameEntity& request = CollectCurrency(game, amount);
    if (source) request.AddCurrencySourceScreen(*source);
}

}  // namespace halvane
