/*
 * Runs the default ending of a level: delayed effects and a popup after a win or a loss, and the
 * removal of the level's entities. A win uses two tween slots, one for the particles and one for
 * the popup, so both can wait at the same time. A loss shares the popup slot with the win, so at
 * most one popup is pending. Starting or cleaning up a level kills both slots and closes an open
 * fail popup.
 */
#include "meta/level/abstract_default_level_provider.h"

#include "app/audio/audio_requests.h"
#include "app/config/level_config.h"
#include "app/games/active_game.h"
#include "engine/render/camera.h"
#include "ui/effects/effects.h"
#include "ui/views/view.h"
#include "ui/views/view_factories.h"
#include "util/time/time_service.h"

namespace halvane {
namespace {

constexpr float kConfettiVolume = 0.3f;

// Null when the component is missing or holds no camera, so callers need no check of their own
// before asking.
Ref<IView> CameraViewOf(const GameContext& game) {
    if (!game.hasCamera() || !game.camera().Value) return nullptr;
    return game.camera().Value->GetNode().Get<IView>();
}

}  // namespace

AbstractDefaultLevelProvider::AbstractDefaultLevelProvider(Contexts& contexts)
    : _contexts(contexts), _levelEntities(contexts.game.GetGroup(GameMatcher::CleanUpWithLevel())) {}

void AbstractDefaultLevelProvider::CleanUp() {
    GameContext& game = _contexts.game;
    game.isLevelReused(false);
    game.isLevelComplete(false);
    game.isLevelFailed(false);
    CancelLevelEnd();
    // Takes whatever carries CleanUpWithLevel, not just entities made by CreateGameEntity, so
    // other code can tie an entity to the level by setting that flag.
    for (GameEntity& entity : _levelEntities) entity.isDestroyed(true);
}

GameEntity& AbstractDefaultLevelProvider::CreateGameEntity() {
    GameEntity& entity = _contexts.game.CreateEntity();
    entity.isCleanUpWithLevel(true);
    return entity;
}

void AbstractDefaultLevelProvider::OnLevelStart(int) {
    // CleanUp cancels too; repeating it here keeps an old popup from opening over a level that
    // starts without a clean-up.
    CancelLevelEnd();
    _contexts.game.ReplaceLevelStartTimestamp(TimeService::Instance().UtcNow());
}

void AbstractDefaultLevelProvider::OnLevelComplete(int) {
    PlayLevelCompleteParticles();
    OpenDefaultCompletePopup(ActiveGameName(_contexts.app) + " LevelCompletePopup");
}

void AbstractDefaultLevelProvider::OnLevelFailed(int) {
    OpenDefaultFailPopup(ActiveGameName(_contexts.app) + " LevelFailPopup");
}

void AbstractDefaultLevelProvider::PlayLevelCompleteParticles() {
    // The camera's view and the sound are looked up when the delay is over, not when the level is
    // won.
    _delayedParticles = engine::DelayedCall(*this, _contexts.config.level().WinParticlesDelay, [this] {
        CreateEffect(_contexts.game, "LevelCompleteParticles", {.Parent = CameraViewOf(_contexts.game)});
        _contexts.app.CreateEntity().AddTapticImpactFeedback(ImpactFeedback::Medium);
        CreateGameAudio(_contexts.audio, _contexts.config.level().LevelCompleteConfettiSfx).AddVolume(kConfettiVolume);
    });
}

void AbstractDefaultLevelProvider::OpenDefaultCompletePopup(std::string popup) {
    OpenCompletePopupAfter(_contexts.game.levelCompletePopupDelay().Value,
                           [popup = std::move(popup)] { return popup; });
}

void AbstractDefaultLevelProvider::OpenCompletePopupAfter(float seconds, std::function<std::string()> choosePopup) {
    // Deals with a fail popup that is already open. One still waiting is replaced by the
    // assignment below, as both use _levelEndTween.
    CloseFailPopup();
    _levelEndTween = engine::DelayedCall(*this, seconds, [this, choosePopup = std::move(choosePopup)] {
        _contexts.app.CreateEntity().AddTapticNotificationFeedback(NotificationFeedback::Success);
        CreateGameAudio(_contexts.audio, _contexts.config.level().LevelCompleteSfx);
        CreateGamePopup(_contexts.game, choosePopup(), true);
    });
}

void AbstractDefaultLevelProvider::OpenDefaultFailPopup(std::string popup) {
    // A skipped level can still be lost by what was falling at the time; the win stands.
    if (_contexts.game.isLevelComplete()) return;
    const float delay = _contexts.config.level().FailAnimationDuration;
    _levelEndTween = engine::DelayedCall(*this, delay, [this, popup = std::move(popup)] {
        _contexts.app.CreateEntity().AddTapticImpactFeedback(ImpactFeedback::Medium);
        CreateGameAudio(_contexts.audio, _contexts.config.level().LevelFailedSfx);
        // Kept so that a later win, start or clean-up can close it; the complete popup is not
        // tracked here.
        _failPopup = CreateGamePopup(_contexts.game, popup, true);
    });
}

void AbstractDefaultLevelProvider::CancelLevelEnd() {
    _delayedParticles.Kill();
    _levelEndTween.Kill();
    CloseFailPopup();
}

void AbstractDefaultLevelProvider::CloseFailPopup() {
    // Checked because this also runs when no level has been lost, as at the first start.
    if (_failPopup) _failPopup->isDestroyed(true);
}

}  // namespace halvane
