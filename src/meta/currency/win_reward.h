// What a win pays. From the frame in which it is drawn until it is paid, the amount is also in the saves, as the
// progress of that win is, so that a program that is killed in between pays it at its next start.
#pragma once

#include <optional>

#include "contexts/fwd.h"
#include "ecs/feature.h"
#include "engine/math/types.h"

namespace halvane {

// Part of the level flow: sets LevelEndCurrency, which is fixed for each logical level, for a win's popup to take.
class LevelCurrencyFeature : public ecs::Feature {
public:
    explicit LevelCurrencyFeature(Contexts& contexts);
};

// Removes LevelEndCurrency and returns it, or 0 when there is none. Whoever takes it has to call PayWin.
int TakeLevelEndCurrency(GameContext& game);
// With coins that fly from the screen position, if one is given.
void PayWin(GameContext& game, int amount, std::optional<Vector2> source = {});

// Pays a win that no popup has paid, when the game stops or else when it starts again. Belongs between the systems
// that load the balance and that collect into it.
void AddUnpaidWinSystem(ecs::Feature& feature, GameContext& game);

}  // namespace halvane
