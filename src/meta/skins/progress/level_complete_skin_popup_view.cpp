/*
 * Plays the popup in two acts. The entrance brings in the result and the skin's bar while the
 * reward has no room; when SkinProgress reports that its bar, or the player's answer, is done,
 * ShowReward opens that room and reveals the reward and the Continue button. Setup runs in Link,
 * since Show plays the gain that it worked out.
 */
#include "meta/skins/progress/level_complete_skin_popup_view.h"

#include "engine/tween/color_tweens.h"
#include "engine/tween/node_tweens.h"

namespace halvane {

void LevelCompleteSkinPopupView::OnCreate() {
    LevelCompletePopupView::OnCreate();
    // Read before SetRewardRoom first overwrites both values. Read later, they could be the
    // shrunken ones.
    _initialRewardWidth = AnyPart(CurrencyReward->GetNode()).Layout().PreferredSize().x;
    _initialSpacing = HorizontalLayoutGroup->Spacing();
}

void LevelCompleteSkinPopupView::Link(Contexts& contexts, GameEntity& entity) {
    LevelCompletePopupView::Link(contexts, entity);
    SkinProgress->Setup(contexts);
}

void LevelCompleteSkinPopupView::OnDestroyed(GameEntity& entity) {
    // Stop also drops the callback that would call ShowReward on this view.
    SkinProgress->Stop();
    _rewardTween.Kill();
    LevelCompletePopupView::OnDestroyed(entity);
}

void LevelCompleteSkinPopupView::ExtendEntrance(const engine::Sequence& entrance) {
    engine::Node& bar = SkinProgress->GetNode();
    engine::CanvasGroup& group = AnyPart(bar).Group();
    group.SetAlpha(0);
    bar.SetLocalScale(Vector3(1));
    SetRewardRoom(0);
    Rise(entrance, 0.5f, *Result);
    entrance.Insert(0.5f, engine::TweenAlpha(group, 1, 0.25f))
        .Insert(0.6f, engine::PunchScale(bar, {0.01f, 0.01f, 0}, 0.5f, 7))
        .InsertCallback(0.5f, [this] { SkinProgress->Show(0.2f, [this] { ShowReward(); }); });
}

void LevelCompleteSkinPopupView::ShowReward() {
    // The entrance goes on by itself: with no skin to earn, it has only just begun.
    _rewardTween = engine::Sequence(*this)
                       .Append(engine::TweenValue(*this, 0.0f, 1, 0.5f, [this](float share) { SetRewardRoom(share); }))
                       .InsertCallback(0.4f, [this] { CurrencyReward->ShowAnimation(); });
    RevealReward(_rewardTween, 0);
    RevealContinue(_rewardTween, 0.6f, 0.6f);
}

// With a gap of 24, a share of 0.5 leaves 12 and half of the reward's width. The bar's tile grows
// into what is left.
void LevelCompleteSkinPopupView::SetRewardRoom(float share) const {
    AnyPart(CurrencyReward->GetNode()).Layout().SetPreferredWidth(_initialRewardWidth * share);
    HorizontalLayoutGroup->SetSpacing(_initialSpacing * share);
}

}  // namespace halvane
