// Shows the player's level number.
#pragma once

#include "ui/builder/builder.h"

namespace halvane {

class CurrentLevelView final : public engine::Behaviour, public IAnyCompletedLevelsListener {
public:
    explicit CurrentLevelView(UiLabel& levelText) : _levelText(levelText) {}

    void OnAnyCompletedLevels(GameEntity&, int completedLevels) override { Show(completedLevels); }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override { _listener.Reset(); }

    void Show(int completedLevels);

    UiLabel& _levelText;
    ecs::ListenerEntity<GameEntity> _listener;
};

// A bold label named "LevelLabel" that reads "Level 1", for the caller to size and place.
Part<UiLabel> BuildCurrentLevelView(Builder& ui, float fontSize = 54);

}  // namespace halvane
