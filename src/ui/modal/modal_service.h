// Questions about the open screens and popups, and ways to close them.
#pragma once

#include <optional>

#include "contexts/contexts.h"
#include "engine/core/service.h"
#include "ui/views/view.h"

namespace halvane {

// A modal counts as open from its creation until `Destroyed` is set, but has a type only once its view is made.
class ModalService : public Service<ModalService> {
public:
    explicit ModalService(Contexts& contexts);

    bool HasAnyModalUi() const { return !_modals.IsEmpty(); }

    // An open modal whose view is a T, in that category or in any; null when there is none.
    template <class T>
    GameEntity* GetModalEntity(std::optional<ModalCategory> category = {}) const {
        for (GameEntity& modal : _modals) {
            if (category && modal.modalCategory().Value != *category) continue;
            if (modal.hasView() && dynamic_cast<T*>(modal.view().Value.Get())) return &modal;
        }
        return nullptr;
    }

    template <class T>
    GameEntity* GetScreenEntity() const {
        return GetModalEntity<T>(ModalCategory::Screen);
    }

    template <class T>
    GameEntity* GetPopupEntity() const {
        return GetModalEntity<T>(ModalCategory::Popup);
    }

    template <class T>
    bool HasModal(std::optional<ModalCategory> category = {}) const {
        return GetModalEntity<T>(category) != nullptr;
    }

    template <class T>
    bool HasScreen() const {
        return HasModal<T>(ModalCategory::Screen);
    }

    template <class T>
    bool HasPopup() const {
        return HasModal<T>(ModalCategory::Popup);
    }

    template <class T>
    void CloseModal() {
        if (GameEntity* const modal = GetModalEntity<T>()) modal->isDestroyed(true);
    }

    void CloseAllModals(ModalCategory category);
    void CloseAllScreens() { CloseAllModals(ModalCategory::Screen); }
    void CloseAllPopups() { CloseAllModals(ModalCategory::Popup); }

private:
    ecs::Group<GameEntity> _modals;
};

}  // namespace halvane
