// The menu over the game, at its start and while it is paused. Its first showing sets GameReady.
#pragma once

#include "ui/screens/ui_screen.h"
#include "ui/widgets/buttons.h"

namespace halvane {

class MainMenuView : public ModalUiScreen,
                     public IAnyGdprConsentUpdatedListener,
                     public IAnyAdsDisabledListener,
                     public IAnyStartRoundListener,
                     public IAnyPauseRemovedListener {
public:
    UiButtonBase* PlayButton = nullptr;
    UiButtonBase* SettingsButton = nullptr;
    UiButtonBase* RateButton = nullptr;
    UiButtonBase* InstagramButton = nullptr;
    UiButtonBase* GdprReminderButton = nullptr;  // anchored by its lower edge to the top of the screen

    void Link(Contexts& contexts, GameEntity& entity) override;
    void Show(Completion onComplete = {}) override;
    void Resume(Completion onComplete = {}) override;
    void OnDestroyed(GameEntity& entity) override;

    void AddListeners() override;
    void RemoveListeners() override;

    void OnAnyGdprConsentUpdated(AppEntity&) override { UpdateReminder(); }
    void OnAnyAdsDisabled(AppEntity&) override { GdprReminderButton->GetNode().SetActive(false); }
    void OnAnyStartRound(GameStateEntity&) override { Close(); }
    void OnAnyPauseRemoved(GameStateEntity&) override { Close(); }

protected:
    void OnCreate() override;

private:
    void Play();
    void OpenInstagram();
    void UpdateReminder();

    ecs::ListenerEntity<AppEntity> _appListener;
    ecs::ListenerEntity<GameStateEntity> _gameStateListener;
    engine::TweenSlot _playPulse;
    engine::TweenSlot _reminderSlide;
    Vector2 _reminderPosition{};
};

}  // namespace halvane
