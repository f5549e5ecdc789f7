// The buttons of the bottom bar, each paid for by a rewarded video.
#pragma once

#include <string>

#include "ui/builder/builder.h"

namespace halvane {

class BottomUiButton : public engine::Behaviour, public IAnyCurrentLevelListener, public IAnyLevelFailedListener {
public:
    void Setup(Contexts& contexts) { _contexts = &contexts; }
    void SetEnabled(bool isEnabled);

    void OnAnyCurrentLevel(GameEntity&, int) override { UpdateEnabled(); }
    void OnAnyLevelFailed(GameEntity&) override { UpdateEnabled(); }

protected:
    BottomUiButton(UiBottomUiButton& button, std::string placement)
        : _button(button), _placement(std::move(placement)) {}

    virtual bool IsAvailable() const { return !_contexts->game.isLevelFailed(); }
    void UpdateEnabled() { SetEnabled(IsAvailable()); }

    void OnStart() override;

    Contexts* _contexts = nullptr;
    ecs::ListenerEntity<GameEntity> _listener;

private:
    virtual void OnRewarded() = 0;

    void OnEnable() override;
    void OnDisable() override { _button.RemoveAllClickListeners(); }
    void OnDestroy() override { _listener.Reset(); }

    void ShowVideo();

    UiBottomUiButton& _button;
    std::string _placement;
};

// Completes the level as if it had been won.
class LevelSkipView final : public BottomUiButton {
public:
    explicit LevelSkipView(UiBottomUiButton& button) : BottomUiButton(button, "level_skip") {}

private:
    void OnRewarded() override;
};

// Sets LevelHint and starts the level again. Drawing the hint is up to the game.
class LevelHintView final : public BottomUiButton, public IAnyLevelHintListener, public IAnyLevelHintRemovedListener {
public:
    explicit LevelHintView(UiBottomUiButton& button) : BottomUiButton(button, "level_hint") {}

    void OnAnyLevelHint(GameEntity&, int) override { UpdateEnabled(); }
    void OnAnyLevelHintRemoved(GameEntity&) override { UpdateEnabled(); }

private:
    bool IsAvailable() const override;
    void OnRewarded() override;
    void OnStart() override;
};

// Named "SkipButton" and "HintButton"; see BuildBottomUi.
void BuildSkipButton(Builder& ui);
void BuildHintButton(Builder& ui);

}  // namespace halvane
