// The pause and restart buttons of a game's interface.
#pragma once

#include "ui/builder/builder.h"

namespace halvane {

// Answers its button while it is enabled.
class GameButton : public engine::Behaviour {
public:
    UiButtonBase* Button = nullptr;

private:
    virtual void OnClick(Contexts& contexts) = 0;

    void OnEnable() override;
    void OnDisable() override { Button->RemoveClickListener(*this); }
};

// Sets Pause and opens the game's main menu.
class PauseButton final : public GameButton {
    void OnClick(Contexts& contexts) override;
};

// Starts an undecided level again, as a retry and after an interstitial.
class RestartButton final : public GameButton {
    void OnClick(Contexts& contexts) override;
};

// Round buttons named "PauseButton" and "RestartButton", for the caller to place.
Part<UiImageButton> BuildPauseButton(Builder& ui);
Part<UiImageButton> BuildRestartButton(Builder& ui);

}  // namespace halvane
