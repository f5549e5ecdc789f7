// The settings screen. It stores nothing itself: its buttons flip flags, and its switches follow them.
#pragma once

#include <array>

#include "ui/screens/ui_screen.h"
#include "ui/widgets/ui_switch.h"

namespace halvane {

class SettingsScreenView final : public ModalUiScreen,
                                 public IAnyMutedListener,
                                 public IAnyMutedRemovedListener,
                                 public IAnyVibrationEnabledListener,
                                 public IAnyVibrationEnabledRemovedListener {
public:
    // The buttons fly in by their anchors, so each is alone in a slot that the column places.
    UiButton* SoundButton = nullptr;
    UiSwitch* SoundSwitch = nullptr;
    UiButton* VibrationButton = nullptr;
    UiSwitch* VibrationSwitch = nullptr;
    UiButton* RateButton = nullptr;
    UiButton* GdprButton = nullptr;

    void Link(Contexts& contexts, GameEntity& entity) override;
    void OnDestroyed(GameEntity& entity) override;
    void Show(Completion onComplete = {}) override;
    void Resume(Completion onComplete = {}) override;
    void AddListeners() override;
    void RemoveListeners() override;

    void OnAnyMuted(AudioEntity&) override { SoundSwitch->SetIsToggled(false, true); }
    void OnAnyMutedRemoved(AudioEntity&) override { SoundSwitch->SetIsToggled(true, true); }
    void OnAnyVibrationEnabled(AppEntity&) override { VibrationSwitch->SetIsToggled(true, true); }
    void OnAnyVibrationEnabledRemoved(AppEntity&) override { VibrationSwitch->SetIsToggled(false, true); }

private:
    std::array<UiButton*, 4> AnimatedButtons() const { return {SoundButton, VibrationButton, RateButton, GdprButton}; }
    void ToggleSound();
    void ToggleVibration();

    ecs::ListenerEntity<AudioEntity> _audioListener;
    ecs::ListenerEntity<AppEntity> _appListener;
};

}  // namespace halvane
