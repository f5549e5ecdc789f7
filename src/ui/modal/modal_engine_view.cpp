/*
 * Turns changes of an entity's TopModal flag into calls of Show, Resume, Suspend or Hide. The flag
 * says whether the view is to be seen; ModalState tells a first showing from a return, and a
 * suspension from a close. An override has to call its completion, since OnDestroyed does its
 * cleanup there.
 */
#include "ui/modal/modal_engine_view.h"

namespace halvane {
namespace {

// An entity without a state answers no, and so gets a plain Show or Hide.
bool IsAskedTo(const GameEntity& entity, ModalState state) {
    return entity.hasModalState() && entity.modalState().Value == state;
}

}  // namespace

void ModalEngineView::Link(Contexts& contexts, GameEntity& entity) {
    EngineView::Link(contexts, entity);
    entity.AddTopModalListener(*this);
    entity.AddTopModalRemovedListener(*this);
}

void ModalEngineView::OnTopModal(GameEntity& entity) {
    if (IsAskedTo(entity, ModalState::Resume)) {
        Resume();
    } else {
        Show();
    }
}

void ModalEngineView::OnTopModalRemoved(GameEntity& entity) {
    if (IsAskedTo(entity, ModalState::Suspend)) {
        Suspend();
    } else if (!entity.isDestroyed()) {
        // A destroyed entity is left to OnDestroyed, which would otherwise hide the view a second
        // time.
        Hide();
    }
}

void ModalEngineView::OnDestroyed(GameEntity& entity) {
    // The flag is copied now, because an animated override completes later, when the entity may be
    // gone.
    Hide([isPooled = entity.isPooled()](ModalEngineView& view) { view.Cleanup(isPooled); });
}

// NOLINTBEGIN(performance-unnecessary-value-param): the overrides keep the callback
void ModalEngineView::Show(Completion onComplete) {
    SwitchTo(true, onComplete);
}

void ModalEngineView::Hide(Completion onComplete) {
    SwitchTo(false, onComplete);
}

void ModalEngineView::Suspend(Completion onComplete) {
    SwitchTo(false, onComplete);
}

void ModalEngineView::Resume(Completion onComplete) {
    SwitchTo(true, onComplete);
}
// NOLINTEND(performance-unnecessary-value-param)

void ModalEngineView::SwitchTo(bool active, const Completion& onComplete) {
    GetNode().SetActive(active);
    if (onComplete) onComplete(*this);
}

}  // namespace halvane
