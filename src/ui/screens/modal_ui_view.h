// A modal view that lets the screen or popup widget on its node animate each transition.
#pragma once

#include "ui/modal/modal_delegate.h"
#include "ui/modal/modal_engine_view.h"

namespace halvane {

class UiModal;

// Derive from ModalUiScreen or ModalUiPopup, and override the two listener steps as needed.
class ModalUiView : public ModalEngineView, public IModalDelegate {
public:
    void Show(Completion onComplete = {}) override;
    void Hide(Completion onComplete = {}) override;
    void Suspend(Completion onComplete = {}) override;
    void Resume(Completion onComplete = {}) override;

    void AddListeners() override {}
    void RemoveListeners() override {}

protected:
    UiModal& Widget() const;

private:
    std::function<void()> WithView(Completion onComplete);
};

}  // namespace halvane
