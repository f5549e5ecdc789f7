// Granting soft currency. The balance grows in the next pass, or when the game is torn down.
#pragma once

#include <optional>
#include <string>

#include "contexts/fwd.h"
#include "engine/math/types.h"

namespace halvane {

// Used as in `CollectCurrency(contexts.game, 25)`. Each returns the request.
inline namespace GameContextCurrencyExtensions {

GameEntity& CollectCurrency(GameContext& game, int amount);

// With coins that fly to the balance from a point on the screen (in logical pixels) or in the world.
GameEntity& CollectCurrencyAt(GameContext& game, Vector2 screenPosition, int amount);
GameEntity& CollectCurrencyAt(GameContext& game, Vector3 worldPosition, int amount);

}  // namespace GameContextCurrencyExtensions

// Collects a reward, with coins that fly from the screen position if one is given, and reports it to the trackers.
void GrantCurrency(GameContext& game, const std::string& trigger, int amount, std::optional<Vector2> source = {});

// A frame may end between a grant and the next pass, so the sum of those that wait is in the saves under this key.
inline constexpr char kUncollectedGrantsKey[] = "Game.Currency.Uncollected";

}  // namespace halvane
