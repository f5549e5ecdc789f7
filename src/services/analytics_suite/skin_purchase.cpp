/*
 * Builds the analytics parameters for one skin purchase from the state left behind by that
 * purchase. The skin is found by id, its unlock type becomes a name, and the cost is worked back
 * from the type.
 */
#include "services/analytics_suite/skin_purchase.h"

#include "app/config/skin_config.h"
#include "contexts/contexts.h"
#include "meta/skins/skin_data.h"

namespace halvane {
namespace {

using enum SkinUnlockType;

const char* NameOf(SkinUnlockType type) {
    // Listed in enumerator order from the value -1: -1 lands on index 0, "Disabled", and 0 on
    // "Money". A value outside the table makes at() throw.
    constexpr std::array kNames{"Disabled", "Money", "Level",    "Instagram",      "Progress",
                                "Buy",      "Chest", "Rewarded", "RewardedRandom", "Time"};
    return kNames.at(static_cast<std::size_t>(type) + 1);
}

std::int64_t Cost(Contexts& contexts, const SkinData& skin) {
    // For Buy, the unlock order is itself the amount paid.
    if (skin.UnlockType == Buy) return skin.UnlockOrder;
    if (skin.UnlockType != Money) return 0;
    // With a stored price of 600 and an increase of 100, the cost reported is 500.
    const GameEntity* const price = contexts.game.GetEntityWithSkinCost(skin.Type());
    if (!price) throw std::runtime_error("There is no price for skins of the type " + skin.Type());
    // The price has already gone up for the next skin.
    return std::int64_t{price->skinCost().Value} - contexts.config.skin().ThemeCostIncrease;
}

}  // namespace

sdk::Parameters DescribeSkinPurchase(Contexts& contexts, const std::string& skinId) {
    const GameEntity* const entity = contexts.game.GetEntityWithSkinId(skinId);
    if (!entity) throw std::runtime_error("There is no skin " + skinId);
    const SkinData& skin = *entity->skinData().Value;
    const bool drawn = skin.UnlockType == Money || skin.UnlockType == Progress || skin.UnlockType == Chest;
    return {{"purchase_type", NameOf(skin.UnlockType)},
            {"unlock_value", skin.UnlockOrder},
            {"method", drawn ? "random" : "specific"},
            {"balance", contexts.game.currency().Value},
            {"cost", Cost(contexts, skin)}};
}

}  // namespace halvane
