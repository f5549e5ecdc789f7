/*
 * Draws the reward of a won level and carries it to the balance. The amount lives both in
 * LevelEndCurrency and under a key in the saves; taking it removes the component but leaves the
 * key, which PayWin deletes as it hands the amount to GrantCurrency. What is still unpaid is paid
 * at tear-down or at the next start.
 */
#include "meta/currency/win_reward.h"

#include "app/config/currency_config.h"
#include "app/user_data/preference_values.h"
#include "contexts/contexts.h"
#include "engine/storage/preferences.h"
#include "meta/currency/currency_requests.h"
#include "meta/level/level_service.h"
#include "util/math/integers.h"
#include "util/random/random_service.h"

namespace halvane {
namespace {

using engine::Preferences;

constexpr char kUnpaidWinKey[] = "Game.Currency.UnpaidWin";

void DrawReward(GameContext& game, const ICurrencyConfig& config) {
    // Seeded with the number of completed levels, so drawing again at the same count and with the
    // same config gives the same amount.
    RandomService random(game.completedLevels().Value);
    const int amount =
        random.Int(config.CurrencyFromLevelCompleteMin, SaturatingAdd(config.CurrencyFromLevelCompleteMax, 1));
    game.ReplaceLevelEndCurrency(amount);
    Preferences::Instance().SetInt(kUnpaidWinKey, amount);
}

// Another level has started, or is about to, before the popup came.
void DropReward(GameContext& game) {
    if (!game.hasLevelEndCurrency()) return;
    game.RemoveLevelEndCurrency();
    Preferences::Instance().DeleteKey(kUnpaidWinKey);
}

}  // namespace

LevelCurrencyFeature::LevelCurrencyFeature(Contexts& contexts) {
    GameContext& game = contexts.game;
    // Reacts to removal as well, so that clearing LevelComplete for the next level drops a reward
    // nobody took.
    AddReactive("LevelCompleteCurrencySystem", game, GameMatcher::LevelComplete().AddedOrRemoved(), [&] {
        if (!LevelService::IsWon()) {
            DropReward(game);
        } else if (contexts.config.hasCurrencyConfig()) {
            DrawReward(game, contexts.config.currency());
        }
    });
}

int TakeLevelEndCurrency(GameContext& game) {
    if (!game.hasLevelEndCurrency()) return 0;
    const int amount = game.levelEndCurrency().Value;
    game.RemoveLevelEndCurrency();
    return amount;
}

void PayWin(GameContext& game, int amount, std::optional<Vector2> source) {
    // GrantCurrency stores the amount under its own key, so leaving this one would pay the win
    // again at the next start.
    Preferences::Instance().DeleteKey(kUnpaidWinKey);
    GrantCurrency(game, "level_end", amount, source);
}

void AddUnpaidWinSystem(ecs::Feature& feature, GameContext& game) {
    feature.AddInitialize("RestoreUnpaidWinSystem", [&game] {
        if (const int amount = LoadPreference(kUnpaidWinKey, 0); amount > 0) PayWin(game, amount);
    });
    feature.AddTearDown("UnpaidWinSystem", [&game] {
        // This only creates a request; the collecting system, registered later, pays it in its own
        // tear-down.
        if (game.hasLevelEndCurrency()) PayWin(game, TakeLevelEndCurrency(game));
    });
}

}  // namespace halvane
