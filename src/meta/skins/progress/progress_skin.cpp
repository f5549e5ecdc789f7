/*
 * Moves the progress skin through its states, which live in the game context as the bar's percent,
 * the current skin and the previous one. Choose comes before Advance, for it reads a full bar as
 * an offer without an answer. MarkFull turns the current skin into the previous one, and the
 * answer ends in Take or Decline. Decline empties the bar itself; after Take that is left to the
 * caller.
 */
#include "meta/skins/progress/progress_skin.h"

#include <algorithm>

#include "app/config/skin_config.h"
#include "contexts/contexts.h"
#include "engine/math/random.h"
#include "meta/skins/skin_service.h"
#include "util/random/random_service.h"

namespace halvane::progress_skin {
namespace {

// A declined skin can be taken from its cell while the bar is filling towards it again.
SkinDataPtr FindLocked(GameContext& game, const std::string& id) {
    GameEntity* const skin = game.GetEntityWithSkinId(id);
    return skin && !skin->isSkinUnlocked() ? skin->skinData().Value : nullptr;
}

// One that was never offered, else any other than the last, else the last again.
SkinDataPtr ChooseNext(GameContext& game) {
    const std::string previous = game.hasSkinProgressPreviousSkin() ? game.skinProgressPreviousSkin().Value : "";
    const auto isOther = [&](GameEntity& skin) { return skin.skinId().Value != previous; };
    const auto isFresh = [&](GameEntity& skin) { return isOther(skin) && !skin.isSkinUnlockable(); };

    if (const auto fresh = SkinService::GetLockedSkins(SkinUnlockType::Progress, isFresh); !fresh.empty()) {
        // Fresh skins come in the order of the list; only the repeats below are drawn at random.
        return fresh.front();
    }
    const auto others = SkinService::GetLockedSkins(SkinUnlockType::Progress, isOther);
    // At most the previous skin is left now. If that is unlocked too the result is null, and there
    // is nothing to earn.
    if (others.empty()) return FindLocked(game, previous);
    return others.begin()[engine::Random::Instance().NextInt(0, static_cast<int>(others.size()))];
}

}  // namespace

SkinDataPtr Choose(GameContext& game) {
    if (game.hasSkinProgressCurrentSkin()) {
        // A current skin that has been unlocked in the meantime is passed over. The next one
        // inherits the percent already on the bar.
        if (SkinDataPtr current = FindLocked(game, game.skinProgressCurrentSkin().Value)) return current;
    }
    // A bar that is still full lost its popup before the player had answered.
    const bool isUnanswered = game.hasSkinProgressPreviousSkin() && game.skinProgress().Value == kFull;
    // MarkFull has made the unanswered skin the previous one, so it is looked up there.
    SkinDataPtr next = isUnanswered ? FindLocked(game, game.skinProgressPreviousSkin().Value) : nullptr;
    if (!next) next = ChooseNext(game);
    if (next) game.ReplaceSkinProgressCurrentSkin(next->Id);
    return next;
}

Gain Advance(Contexts& contexts) {
    GameContext& game = contexts.game;
    const ISkinConfig& config = contexts.config.skin();
    const int from = std::clamp(game.skinProgress().Value, 0, kFull);
    // A maximum below the minimum is raised to it: 30 and 20 become 30 and 30.
    const int gain = RandomService::Game().Int(config.MinProgress, std::max(config.MinProgress, config.MaxProgress));
    // From 85, a gain of 30 is cut to 15 and the bar ends at exactly 100. A bar that is already
    // full gains 0 and gives 100 to 100, so its offer comes up again.
    const int to = from + std::clamp(gain, 0, kFull - from);
    game.ReplaceSkinProgress(to);
    return {from, to};
}

void MarkFull(GameContext& game, const SkinData& skin) {
    game.ReplaceSkinProgressPreviousSkin(skin.Id);
    if (game.hasSkinProgressCurrentSkin()) game.RemoveSkinProgressCurrentSkin();
}

void ResetBar(GameContext& game) {
    game.ReplaceSkinProgressCurrentSkin("");
    game.ReplaceSkinProgress(0);
}

void Take(GameContext& game, const SkinData& skin) {
    // The skin must have an entity in this context, here and in Decline.
    game.GetEntityWithSkinId(skin.Id)->isSkinUnlocked(true);
    SkinService::SelectSkin(skin);
}

void Decline(GameContext& game, const SkinData& skin) {
    // The flag also stops ChooseNext from counting the skin as fresh, so skins that were never
    // offered go before it.
    game.GetEntityWithSkinId(skin.Id)->isSkinUnlockable(true);
    ResetBar(game);
}

}  // namespace halvane::progress_skin
