// "NoAdsPopup": says that there is no video to watch just now.
#pragma once

#include "ui/screens/ui_popup.h"
#include "ui/widgets/buttons.h"

namespace halvane {

class NoAdsAvailablePopupView final : public ModalUiPopup {
public:
    UiButton* OkButton = nullptr;

    void AddListeners() override {
        OkButton->AddClickListener(*this, [this] { Close(); });
    }
    void RemoveListeners() override { OkButton->RemoveAllClickListeners(); }
};

}  // namespace halvane
