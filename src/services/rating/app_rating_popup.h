// "AppRatingPopup": asks for a rating. Every answer closes it, and only "later" lets it come again.
#pragma once

#include "ui/screens/ui_popup.h"
#include "ui/widgets/buttons.h"

namespace halvane {

class AppRatingPopup final : public ModalUiPopup {
public:
    UiButton* RateButton = nullptr;
    UiButton* LaterButton = nullptr;
    UiButton* DeclineButton = nullptr;

    void AddListeners() override;
    void RemoveListeners() override;
};

}  // namespace halvane
