/*
 * Turns blocker sets into node visibility: linking subscribes a view and applies the current state
 * once, and later changes arrive through callbacks that ignore their arguments and reread the sets
 * from the contexts.
 */
#include "ui/blockers/game_ui_view.h"

namespace halvane {

void GameUiView::Link(Contexts& contexts, GameEntity& entity) {
    EngineView::Link(contexts, entity);
    entity.AddAnyGameUiBlockersListener(*this);
    UpdateVisible();
}

void GameUiView::OnAnyGameUiBlockers(GameEntity&, const std::set<const void*>&) {
    UpdateVisible();
}

bool GameUiView::IsVisible() const {
    return _contexts->game.gameUiBlockers().Value.empty();
}

void GameUiView::UpdateVisible() {
    GetNode().SetActive(IsVisible());
}

void DefaultGameUiView::Link(Contexts& contexts, GameEntity& entity) {
    GameUiView::Link(contexts, entity);
    // No second update is needed: the base Link already ran UpdateVisible, whose virtual IsVisible
    // checks both sets here.
    entity.AddAnyDefaultGameUiBlockersListener(*this);
}

void DefaultGameUiView::OnAnyDefaultGameUiBlockers(GameEntity&, const std::set<const void*>&) {
    UpdateVisible();
}

bool DefaultGameUiView::IsVisible() const {
    return GameUiView::IsVisible() && _contexts->game.defaultGameUiBlockers().Value.empty();
}

}  // namespace halvane
