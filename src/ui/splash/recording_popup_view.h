// The popup "RecordingPopup", which the debug panel opens to send a tester to a screen recorder in the store.
#pragma once

#include "ui/screens/ui_popup.h"

namespace halvane {

class RecordingPopupView final : public ModalUiPopup {
public:
    UiButtonBase* Button = nullptr;

    void Link(Contexts& contexts, GameEntity& entity) override;
};

}  // namespace halvane
