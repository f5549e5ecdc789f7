/*
 * Tracks the open modals through a group, and closes those of a category by marking them
 * Destroyed.
 */
#include "ui/modal/modal_service.h"

namespace halvane {

ModalService::ModalService(Contexts& contexts)
    : _modals(
          contexts.game.GetGroup(GameMatcher::AllOf(GameMatcher::ModalCategory()).NoneOf(GameMatcher::Destroyed()))) {}

void ModalService::CloseAllModals(ModalCategory category) {
    // Setting Destroyed takes the modal out of _modals, so the loop goes over GetEntities rather
    // than the group itself.
    for (GameEntity& modal : _modals.GetEntities()) {
        if (modal.modalCategory().Value == category) modal.isDestroyed(true);
    }
}

}  // namespace halvane
