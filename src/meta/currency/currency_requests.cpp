#include "meta/currency/currency_requests.h"

#include "contexts/contexts.h"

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
}  // namespace halvane
