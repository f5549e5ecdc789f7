/*
 * Runs the main menu by writing state and reacting to it. Play changes a game state flag, and the
 * view closes when its listener hears of that change, so a round started or a pause ended
 * elsewhere closes it as well. The privacy reminder is worked out again on show, on resume and on
 * a consent update.
 */
#include "meta/menu/main_menu_view.h"

#include "app/localization/localization.h"
#include "engine/platform/device.h"
#include "engine/tween/node_tweens.h"
#include "engine/tween/rect_tweens.h"
#include "services/rating/app_rating.h"
#include "services/tracking/tracking_service.h"
#include "ui/safe_area/safe_area_util.h"
#include "ui/views/view_factories.h"

namespace halvane {
namespace {

// A consent with no stored value yet doesn't count as an opt-out; one explicit refusal of either
// kind is enough.
bool HasOptedOut(const AppContext& app) {
    return (app.hasGdprAdvertising() && app.gdprAdvertising().Value == GdprStatus::OptOut) ||
           (app.hasGdprAnalytics() && app.gdprAnalytics().Value == GdprStatus::OptOut);
}

}  // namespace

void MainMenuView::OnCreate() {
    // Taken before UpdateReminder first moves the button, because the slide needs the template's
    // resting place as its target.
    _reminderPosition = GdprReminderButton->GetRect().AnchoredPosition();
}

void MainMenuView::Link(Contexts& contexts, GameEntity& entity) {
    ModalUiScreen::Link(contexts, entity);
    _appListener.Create(contexts.app).AddAnyGdprConsentUpdatedListener(*this);
    _appListener->AddAnyAdsDisabledListener(*this);
    _gameStateListener.Create(contexts.gameState).AddAnyStartRoundListener(*this);
    _gameStateListener->AddAnyPauseRemovedListener(*this);

    PlayButton->GetNode().SetLocalScale(Vector3(0.95f));
    // Swings between 0.95 and 1, taking 0.6 seconds each way, until OnDestroyed kills it.
    _playPulse = engine::TweenScale(PlayButton->GetNode(), 1, 0.6f)
                     .SetEase(engine::Ease::InOutSine)
                     .SetLoops(engine::kLoopForever, engine::LoopType::Yoyo);
}

void MainMenuView::Show(Completion onComplete) {
    ModalUiScreen::Show(std::move(onComplete));
    UpdateReminder();
    // The first menu of a run is in place when the splash screen goes.
    if (!_contexts->app.isGameReady()) GetUiScreen().ShowTween().Complete();
    _contexts->app.isGameReady(true);
}

void MainMenuView::Resume(Completion onComplete) {
    ModalUiScreen::Resume(std::move(onComplete));
    UpdateReminder();
}

void MainMenuView::OnDestroyed(GameEntity& entity) {
    ModalUiScreen::OnDestroyed(entity);
    _appListener.Reset();
    _gameStateListener.Reset();
    _playPulse.Kill();
    _reminderSlide.Kill();
}

void MainMenuView::AddListeners() {
    GameContext& game = _contexts->game;
    PlayButton->AddClickListener(*this, [this] { Play(); });
    SettingsButton->AddClickListener(*this, [&game] { CreateGameScreen(game, "SettingsScreen"); });
    GdprReminderButton->AddClickListener(*this, [&game] { CreateGamePopup(game, "GdprOptOutPopup"); });
    RateButton->AddClickListener(*this, [] { AppRating::Rate(); });
    InstagramButton->AddClickListener(*this, [this] { OpenInstagram(); });
}

void MainMenuView::RemoveListeners() {
    for (UiButtonBase* button : {PlayButton, SettingsButton, GdprReminderButton, RateButton, InstagramButton}) {
        button->RemoveAllClickListeners();
    }
}

void MainMenuView::Play() {
    GameStateContext& state = _contexts->gameState;
    // The same button serves both uses of the menu: over a paused game it resumes, otherwise it
    // asks for a new round.
    if (state.isPause()) {
        state.isPause(false);
    } else {
        state.isStartRound(true);
    }
}

void MainMenuView::OpenInstagram() {
    TrackingService::Instance().TrackButtonClicked("instagram");
    engine::Device::Instance().OpenUrl(_contexts->app.localization().value->LinksInstagram());
}

void MainMenuView::UpdateReminder() {
    const AppContext& app = _contexts->app;
    GdprReminderButton->GetNode().SetActive(!app.areAdsDisabled() && HasOptedOut(app));

    const int topInset = app.hasSafeArea() ? SafeAreaUtil::CalculatePhysicalHeight(app.safeArea().Top) : 0;
    engine::RectTransform& rect = GdprReminderButton->GetRect();
    // Starts with the lower edge raised by the safe area's inset: an inset of 90 gives y = 90, and
    // no safe area gives 0.
    rect.SetAnchoredPosition({_reminderPosition.x, static_cast<float>(topInset)});
    // Three seconds of waiting, then two of sliding. It is set up again on each update, even while
    // the reminder is hidden.
    _reminderSlide =
        engine::TweenAnchoredPosition(rect, _reminderPosition, 2).SetEase(engine::Ease::OutQuad).SetDelay(3);
}

}  // namespace halvane
