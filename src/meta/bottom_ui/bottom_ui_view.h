// The bar that offers help to a player who is stuck: it shows from the second attempt at a level, or while a hint is
// held.
#pragma once

#include <vector>

#include "meta/bottom_ui/bottom_ui_buttons.h"
#include "ui/blockers/game_ui_view.h"

namespace halvane {

class BottomUiView final : public DefaultGameUiView,
                           public IAnyCurrentLevelListener,
                           public IAnyLevelCompleteListener,
                           public IAnyLevelCompleteRemovedListener,
                           public IAnyLevelFailedListener,
                           public IAnyLevelFailedRemovedListener {
public:
    void Link(Contexts& contexts, GameEntity& entity) override;
    void OnDestroyed(GameEntity& entity) override;

    bool IsVisible() const override;
    void UpdateVisible() override;

    void OnAnyCurrentLevel(GameEntity& entity, int level) override;
    void OnAnyLevelComplete(GameEntity&) override { UpdateVisible(); }
    void OnAnyLevelCompleteRemoved(GameEntity&) override { UpdateVisible(); }
    void OnAnyLevelFailed(GameEntity&) override { UpdateVisible(); }
    void OnAnyLevelFailedRemoved(GameEntity&) override { UpdateVisible(); }

private:
    friend void BuildBottomUi(Builder& ui, BottomUiView& view, const Builder::Content& buttons);

    void OnCreate() override;
    void SetButtonsActive(bool isActive);

    std::vector<BottomUiButton*> _bottomUiButtons;
    engine::CanvasGroup* _canvasGroup = nullptr;
    engine::TweenSlot _fade;
    int _lastLevel = -1;
    bool _active = false;
};

// For a game's template: `BuildBottomUi(ui, view, [&] { BuildSkipButton(ui); })`.
void BuildBottomUi(Builder& ui, BottomUiView& view, const Builder::Content& buttons);

}  // namespace halvane
