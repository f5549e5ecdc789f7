// Popups, which fade and scale.
#pragma once

#include "ui/screens/modal_ui_view.h"
#include "ui/screens/ui_modal.h"

namespace halvane {

class UiPopup final : public UiModal {
public:
    UiImage* Popup = nullptr;  // the panel
    engine::CanvasGroup* CanvasGroup = nullptr;
    bool Animate = true;  // when false, Show and Hide take no time; Suspend and Resume still do

    void UpdateState() override;

private:
    void OnCreate() override;
    engine::Sequence MakeTransition(ModalState state) override;
    bool BlocksGoBack() const override { return true; }
};

// The base of every popup's view.
class ModalUiPopup : public ModalUiView {
public:
    UiPopup& GetUiPopup() const { return static_cast<UiPopup&>(Widget()); }
};

}  // namespace halvane
