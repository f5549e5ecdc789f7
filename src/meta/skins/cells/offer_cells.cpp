/*
 * Handles skins that are bought with currency or by watching a video. The shared offer view
 * listens to the button and plays the turning rays, while the subclasses decide what an unlock
 * takes. Both paths end in awarding the skin and playing the animation, but the video's outcome
 * arrives in a callback, when the cell may be gone.
 */
#include "meta/skins/cells/offer_cells.h"

#include "app/config/skin_config.h"
#include "engine/tween/color_tweens.h"
#include "engine/tween/node_tweens.h"
#include "services/ads/ad_service.h"

namespace halvane {
namespace {

constexpr float kTurnDuration = 2;
constexpr float kOfferFadeDuration = 0.3f;

}  // namespace

void SkinSelectionOfferView::OnDestroyed(GameEntity& entity) {
    _unlock.Complete();
    SkinSelectionBase::OnDestroyed(entity);
}

void SkinSelectionOfferView::PlayUnlockAnimation() {
    SkinSelectionBase::PlayUnlockAnimation();
    // Finishes a running animation first, since its completion hides the rays; done later, it
    // would hide them in the middle of the new one.
    _unlock.Complete();
    engine::Node& rotator = RotatorImage->GetNode();
    rotator.SetActive(true);
    // Fades in from 0 to 0.3 seconds, turns for the full 2, and fades out from 1.7 to 2, when the
    // node is switched off.
    _unlock = engine::Sequence(*this)
                  .Append(engine::TweenAlpha(*RotatorImage, 1, kOfferFadeDuration))
                  .Join(engine::TweenTurn(rotator, {0, 0, 180}, kTurnDuration).SetEase(engine::Ease::Linear))
                  .Insert(kTurnDuration - kOfferFadeDuration, engine::TweenAlpha(*RotatorImage, 0, kOfferFadeDuration))
                  .OnComplete([&rotator] { rotator.SetActive(false); });
}

void SkinSelectionOfferView::OnCreate() {
    SkinSelectionBase::OnCreate();
    BuyButton->AddClickListener(*this, [this] { OnClicked(); });
}

void SkinSelectionBuyUnlockView::Link(Contexts& contexts, GameEntity& entity) {
    SkinSelectionOfferView::Link(contexts, entity);
    // The currency listener sits on the skin's own entity, so Unlink takes it off before the base
    // call lets go of the skin.
    entity.AddAnyCurrencyListener(*this);
    CostLabel->SetText(std::to_string(Price()));
}

void SkinSelectionBuyUnlockView::Unlink() {
    if (GameEntity* const skin = LinkedEntity()) skin->RemoveAnyCurrencyListener(*this);
    SkinSelectionOfferView::Unlink();
}

void SkinSelectionBuyUnlockView::RefreshView() {
    SkinSelectionOfferView::RefreshView();
    const ISkinConfig& config = _contexts->config.skin();
    View.Icon->SetMaterial(IsOwned() ? config.SkinProgressUnlockedIcon : config.SkinProgressUnlockableIcon);
    UpdateCurrency();
}

void SkinSelectionBuyUnlockView::TryUnlock() {
    if (!CanBuy()) return;
    GameContext& game = _contexts->game;
    // A negative price counts as 0 and can't add currency: from 100, a price of 30 leaves 70 and
    // one of -1 leaves 100.
    game.ReplaceCurrency(game.currency().Value - std::max(Price(), 0));
    AwardSkin(Skin());
    PlayUnlockAnimation();
}

void SkinSelectionVideoView::RefreshView() {
    SkinSelectionOfferView::RefreshView();
    const ISkinConfig& config = _contexts->config.skin();
    const bool unlockable = Skin().isSkinUnlockable();
    const auto& whileLocked = unlockable ? config.SkinProgressUnlockableIcon : config.SkinProgressLockedIcon;
    View.Icon->SetMaterial(IsOwned() ? config.SkinProgressUnlockedIcon : whileLocked);
    for (engine::Node* object : ShowObjects) object->SetActive(!unlockable && !IsOwned());
}

void SkinSelectionVideoView::UnlockByVideo(const std::string& trigger) {
    // Both references are tested in the callback: the skin is awarded even if the cell has gone,
    // and the animation is then skipped.
    const ecs::EntityRef<GameEntity> skin = Skin();
    AdService::Instance().ShowRewardedVideo(trigger, [skin, cell = Ref<SkinSelectionBase>(this)](bool rewarded) {
        if (!rewarded || !skin) return;
        AwardSkin(*skin);
        if (cell) cell->PlayUnlockAnimation();
    });
}

void SkinSelectionProgressUnlockView::Link(Contexts& contexts, GameEntity& entity) {
    SkinSelectionVideoView::Link(contexts, entity);
    // Gaining and losing the unlockable state are separate events, so both are listened to and
    // both are removed in Unlink.
    entity.AddSkinUnlockableListener(*this);
    entity.AddSkinUnlockableRemovedListener(*this);
}

void SkinSelectionProgressUnlockView::Unlink() {
    if (GameEntity* const skin = LinkedEntity()) {
        skin->RemoveSkinUnlockableListener(*this);
        skin->RemoveSkinUnlockableRemovedListener(*this);
    }
    SkinSelectionVideoView::Unlink();
}

void SkinSelectionProgressUnlockView::RefreshView() {
    SkinSelectionVideoView::RefreshView();
    BuyButton->GetNode().SetActive(Skin().isSkinUnlockable() && !IsOwned());
    BuyButton->Element().SetEnabled(Skin().isSkinUnlockable());
}

void SkinSelectionProgressUnlockView::TryUnlock() {
    // Until the skin has become unlockable, a tap starts no video.
    if (Skin().isSkinUnlockable()) UnlockByVideo("unlock_progress_skin");
}

}  // namespace halvane
