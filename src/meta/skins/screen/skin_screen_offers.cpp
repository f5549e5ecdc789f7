// The part of the skin screen that sells: a random skin for coins or for a video, and coins for a video.
#include "app/config/currency_config.h"
#include "app/config/skin_config.h"
#include "meta/skins/owed_skin.h"
#include "meta/skins/screen/skin_screen_view.h"
#include "meta/skins/skin_service.h"
#include "services/ads/ad_buttons.h"
#include "services/tracking/tracking_service.h"
#include "util/math/integers.h"

namespace halvane {
namespace {

// By unlock order, so the next to be won comes first.
std::vector<std::string> LockedIds(const std::vector<std::string>& skinIds, SkinUnlockType unlockType) {
    // Holds plain ids rather than entities or data, so a caller can keep the list through a video
    // or a spin and look each skin up afresh.
    std::vector<std::string> ids;
    for (const SkinDataPtr& skin : SkinService::GetLockedSkins(skinIds, unlockType)) ids.push_back(skin->Id);
    return ids;
}

}  // namespace

// The price entity is found by the skin type of the shown page, so pages of different types can
// have different prices. No entity gives 0, and a negative cost is raised to 0.
int SkinScreenView::RandomUnlockPrice() const {
    const GameEntity* const cost = _contexts->game.GetEntityWithSkinCost(ShownPage().Config.Type);
    return cost ? std::max(cost->skinCost().Value, 0) : 0;
}

// Counts just the shown page's skins. The balance matters for Money alone, and an exact match is
// enough: 300 coins at a price of 300 pass.
bool SkinScreenView::CanUnlockRandom(SkinUnlockType unlockType) const {
    if (LockedIds(ShownPage().View->SkinIds(), unlockType).empty()) return false;
    return unlockType != SkinUnlockType::Money || _contexts->game.currency().Value >= RandomUnlockPrice();
}

void SkinScreenView::RefreshOffers() {
    // ShownPage() indexes `_pages`, while the currency and cost listeners stay attached even when
    // the catalogue has no pages.
    if (_pages.empty()) return;
    SkinCostText->SetText(std::to_string(RandomUnlockPrice()));
    UnlockRandomMoneyButton->Element().SetEnabled(CanUnlockRandom(SkinUnlockType::Money));
    UnlockRandomRewardedButton->Element().SetEnabled(CanUnlockRandom(SkinUnlockType::RewardedRandom));
}

void SkinScreenView::UnlockRandomForMoney() {
    // Coins are taken at the end of a spin, so until then the balance still looks sufficient and a
    // second tap would pass the price check.
    if (_roulette.IsSpinning() || !CanUnlockRandom(SkinUnlockType::Money)) return;
    Spin(LockedIds(ShownPage().View->SkinIds(), SkinUnlockType::Money), false);
}

void SkinScreenView::UnlockRandomForVideo() {
    if (!CanUnlockRandom(SkinUnlockType::RewardedRandom)) return;
    // The ids are copied at the tap, so the reward stays with that page's skins even if another
    // page is shown when the video ends.
    const auto reward = [this, skinIds = ShownPage().View->SkinIds()] {
        // A spin still running is settled before the candidates are listed. A paid one awards its
        // skin here, which takes that skin off the new list.
        EndRoulette();
        std::vector<std::string> candidates = LockedIds(skinIds, SkinUnlockType::RewardedRandom);
        if (candidates.empty()) return;
        // The debt is recorded before the spin because the skin is given only at its end. The
        // front id is also the one that Spin takes as the winner.
        OweSkin(candidates.front());
        Spin(std::move(candidates), true);
        // The player may have left while the video was loading.
        if (!LinkedEntity()) EndRoulette();
    };
    ShowRewardedVideo(*UnlockRandomRewardedButton, "skin_unlock_rewarded_random", Bind(reward));
}

// The skin and its price change hands in one step, and so are saved together.
void SkinScreenView::Spin(std::vector<std::string> candidateIds, bool isPaid) {
    // Set before the roulette starts: a single candidate wins at once, and `award` reads this
    // flag.
    _isRoulettePaid = isPaid;
    // The winner's id is copied here, before the list is moved into the roulette.
    const auto award = [this, winnerId = candidateIds.front()] {
        GameContext& game = _contexts->game;
        GameEntity* const winner = game.GetEntityWithSkinId(winnerId);
        // Price and balance are read again when the light stops. If the balance has dropped to 450
        // against a price of 500, nothing is taken and nothing is given.
        const int due = _isRoulettePaid ? 0 : RandomUnlockPrice();
        if (!winner || !game.hasCurrency() || game.currency().Value < due) return;
        if (due > 0) game.ReplaceCurrency(game.currency().Value - due);
        AwardSkin(*winner);
        // Null when the winner is not on the page now shown; the skin is awarded all the same.
        if (SkinSelectionBase* const cell = ShownPage().View->Cell(winnerId)) cell->PlayUnlockAnimation();
        RefreshOffers();
    };
    _roulette.Spin(*ShownPage().View, std::move(candidateIds), award);
}

// A skin earned by a video must be given, so that spin is completed. A coin spin can be dropped,
// as nothing has been taken yet.
void SkinScreenView::EndRoulette() {
    if (_isRoulettePaid) {
        _roulette.Finish();
    } else {
        _roulette.Abandon();
    }
}

void SkinScreenView::GetMoneyThroughAds() {
    GameContext& game = _contexts->game;
    const int reward = _contexts->config.skin().AdReward;
    // The particles start at the button, so they are left out once the screen has no entity. The
    // coins are credited either way.
    if (LinkedEntity()) {
        game.ReplaceStartFlyingParticles(FlyingParticleType::Currency,
                                         Vector2(GetMoneyThroughAdsButton->GetNode().Position()),
                                         _contexts->config.currency().FlyingMoneyParticles);
    }
    // The floor of 0 holds even for a negative reward: 30 coins and a reward of -50 leave 0. The
    // tracking call comes after this, as it reports the new balance.
    game.ReplaceCurrency(std::max(SaturatingAdd(game.currency().Value, reward), 0));
    TrackingService::Instance().TrackCurrencyReceived("rewarded_ad", reward, game.currency().Value);
}

}  // namespace halvane
