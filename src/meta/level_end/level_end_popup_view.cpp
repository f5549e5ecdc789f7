/*
 * Runs the shared life of a level-end popup, from its staged entrance to the start of the next
 * level. Link prepares the view, and Show or Resume plays the entrance, which derived classes
 * complete in ExtendEntrance. A press on Continue locks the popup and leads, perhaps by way of an
 * interstitial, to Leave, which pays the win, starts a level and closes. The win is also settled
 * when the popup is destroyed or the program quits, so it is paid whichever way the popup ends.
 * BuildLevelEndPopup assembles the parts that all of this relies on.
 */
#include "meta/level_end/level_end_popup_view.h"

#include "app/config/level_config.h"
#include "app/localization/localization.h"
#include "engine/tween/color_tweens.h"
#include "engine/tween/node_tweens.h"
#include "engine/tween/rect_tweens.h"
#include "meta/level/level_service.h"
#include "services/ads/ad_service.h"
#include "ui/views/view_factories.h"
#include "util/random/random_service.h"
#include "util/strings.h"

namespace halvane {
namespace {

constexpr float kStepDuration = 0.5f;
constexpr float kRiseDistance = 50;

// A group, unlike a label's own colour, keeps its alpha when the theme is applied again.
engine::CanvasGroup& Conceal(engine::Node& part) {
    engine::CanvasGroup& group = AnyPart(part).Group();
    group.SetAlpha(0);
    return group;
}

}  // namespace

void LevelEndPopupView::Link(Contexts& contexts, GameEntity& entity) {
    ModalUiPopup::Link(contexts, entity);
    entity.AddAnyCurrentLevelListener(*this);
    // Undoes what an earlier use of the view left behind: the entrance already played, and the
    // group locked by Continue or OnDestroyed.
    _hasEntered = false;
    GetUiPopup().CanvasGroup->SetInteractable(true);
    if (CurrencyReward) CurrencyReward->Setup(contexts);
}

void LevelEndPopupView::Show(Completion onComplete) {
    ModalUiPopup::Show(std::move(onComplete));
    PlayEntrance();
}

void LevelEndPopupView::Resume(Completion onComplete) {
    ModalUiPopup::Resume(std::move(onComplete));
    // One that was opened underneath another popup is never shown, only resumed.
    if (!_hasEntered) PlayEntrance();
}

void LevelEndPopupView::AddListeners() {
    ContinueButton->AddClickListener(*this, [this] {
        // Locked before anything else, because an interstitial may keep the popup open for a while
        // and a second press would start a second level.
        GetUiPopup().CanvasGroup->SetInteractable(false);
        Continue();
    });
}

void LevelEndPopupView::OnDestroyed(GameEntity& entity) {
    // Covers the ways out that bypass Leave, such as a level started from elsewhere. After Leave
    // it pays nothing more.
    SettleReward();
    GetUiPopup().CanvasGroup->SetInteractable(false);
    _showTween.Kill();
    ModalUiPopup::OnDestroyed(entity);
}

void LevelEndPopupView::Continue() {
    const ILevelConfig& config = _contexts->config.level();
    if (!_contexts->app.isAppRated() &&
        LevelService::IsLevelInSequence(config.RatePopupLevelStart, config.RatePopupLevelInterval)) {
        // When the rating popup is due it replaces the interstitial, and this popup leaves at
        // once.
        CreateGamePopup(_contexts->game, "AppRatingPopup");
        Leave(LevelService::StartNextLevel);
    } else {
        LeaveAfterInterstitial("level_complete", LevelService::StartNextLevel);
    }
}

void LevelEndPopupView::ChooseTitle(std::string_view key) {
    const auto titles = SplitList(_contexts->app.localization().value->Item(key));
    // An empty list gives an empty title instead of a random pick from nothing.
    Title->SetText(titles.empty() ? std::string() : RandomService::View().Element(titles));
}

void LevelEndPopupView::LeaveAfterInterstitial(const std::string& placement, void (*startLevel)()) {
    // The callback can come long after the press. It holds on to the entity linked now, so it asks
    // about this very popup, even if the view has since been linked to another. If a level has
    // started and closed the popup meanwhile, no further level is started.
    const auto leave = [this, startLevel, popup = ecs::EntityRef<GameEntity>(LinkedEntity())] {
        if (popup && !popup->isDestroyed()) Leave(startLevel);
    };
    AdService::Instance().ShowInterstitial(placement, Bind(leave));
}

// The parts lie in a column, so their anchored position is an offset from their place.
void LevelEndPopupView::Rise(const engine::Sequence& entrance, float time, engine::Node& part) const {
    engine::RectTransform& rect = engine::RectTransform::Of(part);
    rect.SetAnchoredPosition({0, -kRiseDistance});
    engine::CanvasGroup& group = Conceal(part);
    // What cannot be seen yet cannot be pressed.
    group.SetInteractable(false);
    // The part becomes pressable as soon as it starts to appear, not when the half-second fade is
    // over.
    entrance.Insert(time, engine::TweenAlpha(group, 1, kStepDuration))
        .Join(engine::TweenAnchoredY(rect, 0, kStepDuration))
        .InsertCallback(time, [&group] { group.SetInteractable(true); });
}

void LevelEndPopupView::RevealReward(const engine::Sequence& entrance, float time) const {
    engine::Node& reward = CurrencyReward->GetNode();
    // An earlier punch may have been cut off, which would leave the reward at an odd size.
    reward.SetLocalScale(Vector3(1));
    entrance.Insert(time, engine::TweenAlpha(Conceal(reward), 1, 0.25f))
        .Join(engine::PunchScale(reward, {0.1f, 0.1f, 0}, kStepDuration, 7));
}

// Two locks guard the button: its group opens at `time`, the button itself at `interactableTime`,
// and a press needs both. With 1.5 and 2, as after a loss, it begins to fade in at 1.5 s but works
// only from 2 s, when it is fully visible.
void LevelEndPopupView::RevealContinue(const engine::Sequence& entrance, float time, float interactableTime) const {
    Rise(entrance, time, ContinueButton->GetNode());
    entrance.InsertCallback(interactableTime, [this] { ContinueButton->IsInteractable = true; });
}

void LevelEndPopupView::PlayEntrance() {
    // Set first, so that a later Resume doesn't play the entrance again.
    _hasEntered = true;
    ContinueButton->IsInteractable = false;
    // The button and the reward are hidden here, not just in their reveal steps, since a derived
    // class may reveal them in a later sequence. Until then they would stand in full view.
    Conceal(ContinueButton->GetNode());
    if (CurrencyReward) Conceal(CurrencyReward->GetNode());
    if (CurrencyUiView) CurrencyUiView->Hide(0, 0);

    // The emoji, title and subtitle start at 0.3, 0.4 and 0.5 s and take half a second each, so
    // the last is in place at 1 s. Derived classes time their own steps from there.
    _showTween = engine::Sequence(*this).Insert(0.3f, engine::TweenAlpha(Conceal(Emoji->GetNode()), 1, kStepDuration));
    Rise(_showTween, 0.4f, Title->GetNode());
    if (Subtitle) Rise(_showTween, 0.5f, Subtitle->GetNode());
    ExtendEntrance(_showTween);
}

void LevelEndPopupView::Leave(void (*startLevel)()) {
    // Now rather than when the entity goes, so that the coins are saved in this frame.
    SettleReward();
    startLevel();
    Close();
}

void LevelEndPopupView::SettleReward() {
    if (CurrencyReward) CurrencyReward->Settle();
}

void BuildLevelEndPopup(Builder& ui, LevelEndPopupView& view, const LevelEndFrame& frame,
                        const Builder::Content& content) {
    using namespace metrics;
    const auto heading = [&] {
        view.Title = ui.Title(frame.TitleKey).FontSize(84);
        // Without a key Subtitle stays null, and the entrance skips it.
        if (!frame.SubtitleKey.empty()) view.Subtitle = ui.Copy(frame.SubtitleKey).Named("Subtitle");
    };
    ui.Popup({.Closable = false}, [&] {
        view.Emoji = BuildEmoji(ui, frame.Mood);
        ui.Column(heading).Gap(8);
        if (content) content();
        ui.Space(0);
        view.ContinueButton = ui.Button("ContinueButton", frame.ContinueKey, UiButtonStyle::Accent1);
    });
    // Has to follow the popup's content, because that is what sets CurrencyReward.
    if (view.CurrencyReward) {
        view.CurrencyUiView = BuildBalance(ui, BalanceVisibility::FromGain).At(align::kTopRight, {-kMargin, -72});
    }
}

}  // namespace halvane
