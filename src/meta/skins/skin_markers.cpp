/*
 * Keeps three things up to date for each skin type: the price of the next Money skin, a marker for
 * unlocked skins not yet seen, and a marker that a Money skin can be afforded. Each update
 * recomputes its result for all types instead of tracking single changes. The last one reads the
 * price entities, so the cost system has to run before it.
 */
#include "meta/skins/skin_markers.h"

#include <limits>

#include "app/config/skin_config.h"
#include "contexts/contexts.h"
#include "meta/skins/skin_service.h"
#include "util/collections.h"

namespace halvane {
namespace {

// The first owned skin is the one that the player starts with.
int PriceAfter(const ISkinConfig& config, int ownedSkins) {
    const int purchases = ownedSkins - 1;
    // A list of set prices takes precedence over the formula, and its index is clamped to the
    // list.
    if (!config.SpecificThemeCost.empty()) return GetAtIndexClamped(config.SpecificThemeCost, purchases);
    // With a base of 100, an increase of 50 and three owned skins, the price is 100 + 50 * 2 =
    // 200. The sum is made in 64 bits, so a large product is clamped instead of overflowing.
    const std::int64_t price = config.BaseThemeCost + std::int64_t{config.ThemeCostIncrease} * purchases;
    return static_cast<int>(std::clamp<std::int64_t>(price, 0, std::numeric_limits<int>::max()));
}

void UpdateThemeCost(Contexts& contexts) {
    for (const std::string& type : SkinService::GetSkinTypes()) {
        // Only Money skins count, so skins unlocked in other ways do not raise the price.
        const auto owned = static_cast<int>(SkinService::GetUnlockedSkins(type, SkinUnlockType::Money).size());
        GameEntity* const cost = contexts.game.GetEntityWithSkinCost(type);
        (cost ? *cost : contexts.game.CreateEntity()).ReplaceSkinCost(type, PriceAfter(contexts.config.skin(), owned));
    }
}

void UpdateUnseenThemes(GameContext& game) {
    for (const std::string& type : SkinService::GetSkinTypes()) {
        int unseen = 0;
        for (GameEntity& skin : game.GetGroup(GameMatcher::SkinType())) {
            // The flags are subtracted as numbers: a skin that is unlocked but not seen adds 1,
            // one that is both adds 0.
            if (skin.skinType().Value == type) unseen += skin.isSkinUnlocked() - skin.isSkinSeen();
        }
        GameEntity* const marker = game.GetEntityWithUnseenThemes(type);
        // The marker exists only while there is something to see. One that is already there is
        // left alone, so a type does not get a second.
        if (!marker && unseen > 0) game.CreateEntity().AddUnseenThemes(type);
        if (marker && unseen <= 0) marker->isDestroyed(true);
    }
}

void UpdateCanPurchase(GameContext& game) {
    for (const std::string& type : SkinService::GetSkinTypes()) {
        // The price entity is used without a null check, so UpdateThemeCost must have made one for
        // the type. It is looked up only if a Money skin is still locked.
        const bool canPurchase = !SkinService::GetLockedSkins(type, SkinUnlockType::Money).empty() &&
                                 game.currency().Value >= game.GetEntityWithSkinCost(type)->skinCost().Value;
        GameEntity* const marker = game.GetEntityWithCanPurchaseTheme(type);
        if (!marker && canPurchase) game.CreateEntity().AddCanPurchaseTheme(type);
        if (marker && !canPurchase) marker->isDestroyed(true);
    }
}

}  // namespace

void AddSkinCostSystem(ecs::Feature& feature, Contexts& contexts) {
    // Also run at initialisation, so that every type has a price before any skin changes hands.
    const auto update = [&contexts] { UpdateThemeCost(contexts); };
    feature.AddReactive("SkinCostSystem", contexts.game, GameMatcher::SkinUnlocked().AddedOrRemoved(), update)
        .OnInitialize(update);
}

void AddUnseenSkinsSystem(ecs::Feature& feature, Contexts& contexts) {
    const auto update = [&contexts] { UpdateUnseenThemes(contexts.game); };
    feature
        .AddReactive("UnseenSkinsSystem", contexts.game,
                     {GameMatcher::SkinUnlocked().AddedOrRemoved(), GameMatcher::SkinSeen().AddedOrRemoved()}, update)
        .OnInitialize(update);
}

void AddSkinCanPurchaseSystem(ecs::Feature& feature, Contexts& contexts) {
    // Listens to the currency alone. SkinFeature adds it after the cost system, so that the price
    // it compares with is already the new one.
    feature.AddReactive("SkinCanPurchaseSystem", contexts.game, GameMatcher::Currency().Added(),
                        [&contexts] { UpdateCanPurchase(contexts.game); });
}

}  // namespace halvane
