/*
 * Keeps a label on the number of the level to play, refreshed when it is enabled and whenever the
 * completed levels change.
 */
#include "meta/menu/current_level_view.h"

#include <cstdint>

#include "app/localization/localization.h"

namespace halvane {

void CurrentLevelView::OnCreate() {
    _listener.Create(Contexts::sharedInstance().game).AddAnyCompletedLevelsListener(*this);
}

void CurrentLevelView::OnEnable() {
    const GameContext& game = Contexts::sharedInstance().game;
    // Before the counter exists, the label keeps its text until the listener reports a value.
    if (game.hasCompletedLevels()) Show(game.completedLevels().Value);
}

void CurrentLevelView::Show(int completedLevels) {
    const Localization& texts = *Contexts::sharedInstance().app.localization().value;
    // No completed levels read as level 1. Adding in 64 bits avoids overflow at the largest int.
    _levelText.SetText(texts.GameMenuLevel(std::to_string(std::int64_t{completedLevels} + 1)));
}

Part<UiLabel> BuildCurrentLevelView(Builder& ui, float fontSize) {
    const auto label = ui.Text({}, fontSize).Named("LevelLabel");
    label.Add<CurrentLevelView>(*label);
    return label;
}

}  // namespace halvane
