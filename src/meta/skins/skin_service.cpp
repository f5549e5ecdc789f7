/*
 * Answers queries from the live skin entities and puts a chosen skin in use. List queries filter
 * by lock state and unlock type, then sort, and keep no result between calls. Only the configured
 * unlock order is remembered, in the service instance.
 */
#include "meta/skins/skin_service.h"

#include <algorithm>

#include "app/config/skin_config.h"
#include "contexts/contexts.h"
#include "util/strings.h"

namespace halvane {
namespace {

GameContext& Game() {
    return Contexts::sharedInstance().game;
}

bool Matches(GameEntity& skin, bool unlocked, SkinUnlockType unlockType) {
    return skin.isSkinUnlocked() == unlocked && skin.skinUnlockType().Value == unlockType;
}

// The sort must be stable to keep ties as collected: a, b, c with orders 2, 1, 2 come out as b, a,
// c.
SkinService::List<> InUnlockOrder(SkinService::List<> skins) {
    std::ranges::stable_sort(skins, {}, [](const SkinDataPtr& skin) { return skin->UnlockOrder; });
    return skins;
}

}  // namespace

std::vector<std::string> SkinService::GetSkinTypes() {
    std::vector<std::string> types;
    for (GameEntity& skin : Game().GetGroup(GameMatcher::SkinType())) {
        const std::string& type = skin.skinType().Value;
        if (std::ranges::find(types, type) == types.end()) types.push_back(type);
    }
    return types;
}

SkinService::List<> SkinService::GetLockedSkins(const std::vector<std::string>& skinIds, SkinUnlockType unlockType) {
    List<> skins;
    for (const std::string& id : skinIds) {
        GameEntity* const skin = Game().GetEntityWithSkinId(id);
        if (skin && Matches(*skin, false, unlockType)) skins.push_back(skin->skinData().Value);
    }
    return InUnlockOrder(std::move(skins));
}

int SkinService::GetSkinUnlockOrder(std::string_view skinId) {
    // Filled on first use. While the config's text is empty nothing is remembered, so the next
    // call reads it again.
    std::vector<std::string>& order = Instance()._unlockOrder;
    if (order.empty()) {
        const std::string& configured = Contexts::sharedInstance().config.skin().SkinUnlockOrder;
        if (configured.empty()) return -1;
        // The pieces are views, so each is copied into a string of its own. With "b,a" the id "a"
        // gets 1.
        for (const std::string_view id : Split(configured, ',')) order.emplace_back(id);
    }
    const auto found = std::ranges::find(order, skinId);
    return found == order.end() ? -1 : static_cast<int>(found - order.begin());
}

// The type's selection entity must already exist; loading the selected skins creates one for each
// type.
void SkinService::SelectSkin(const SkinData& skin) {
    const std::string type = skin.Type();
    Game().GetEntityWithSkinSelected(type)->ReplaceSkinSelected(type, skin.Id);
}

// The filter keeps a view of the type, so it must not outlive the caller's text.
SkinService::Filter SkinService::OfType(std::string_view skinType) {
    return [skinType](GameEntity& skin) { return skin.skinType().Value == skinType; };
}

SkinService::List<> SkinService::Select(bool unlocked, SkinUnlockType unlockType, const Filter& filter) {
    List<> skins;
    for (GameEntity& skin : Game().GetGroup(GameMatcher::SkinId())) {
        // An empty filter lets every match through; it is tested first because calling an empty
        // std::function throws.
        if (Matches(skin, unlocked, unlockType) && (!filter || filter(skin))) skins.push_back(skin.skinData().Value);
    }
    return InUnlockOrder(std::move(skins));
}

}  // namespace halvane
