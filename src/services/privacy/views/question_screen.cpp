#include "services/privacy/views/question_screen.h"

namespace halvane {

void QuestionScreen::BuildFrame(Builder& ui, const Builder::Content& card) {
    const auto body = ui.Screen({.CanGoBack = false}, [&] { ui.Card(card).Width(metrics::kPopupWidth); });
    // The padding makes up for the empty header.
    body.Align(align::kCenter).Padding({0, 0, 0, metrics::kTouchSize + metrics::kGap});
    ui.Find<UiBackground>("Background")->Style = UiBackgroundStyle::GdprBackground;
}

void QuestionScreen::Link(Contexts& contexts, GameEntity& entity) {
    ModalUiScreen::Link(contexts, entity);
    // A screen without a back button adds no entry of its own, and the key would reach whatever lies below.
    contexts.app.goBackActions().Value.Add(*this, GoBackKind::BlockGoBack);
}

void QuestionScreen::OnDestroyed(GameEntity& entity) {
    ModalUiScreen::OnDestroyed(entity);
    _contexts->app.goBackActions().Value.Remove(*this, GoBackKind::BlockGoBack);
}

}  // namespace halvane
