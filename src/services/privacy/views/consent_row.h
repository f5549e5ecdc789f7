// One question of consent: a wide button that flips its switch, and beside it a button for the details.
#pragma once

#include "ui/builder/builder.h"

namespace halvane {

enum class ConsentQuestion { Advertising, Analytics, Age };

class ConsentRow {
public:
    // Its controls are named after the question: "AgeButton", "AgeSwitch" and "AgeDetailsButton".
    void Build(Builder& ui, ConsentQuestion question);

    bool IsOn() const { return _switch->IsToggled(); }
    void SetOn(bool isOn) { _switch->SetIsToggled(isOn, false); }
    GdprStatus Answer() const { return IsOn() ? GdprStatus::OptIn : GdprStatus::OptOut; }

    // The row is a field of `view`.
    void AddListeners(const Trackable& view, GameContext& game, std::function<void()> onChange = {});
    void RemoveListeners();

private:
    UiButton* _button = nullptr;
    UiSwitch* _switch = nullptr;
    UiImageButton* _detailsButton = nullptr;
    const char* _detailsPopup = nullptr;
};

}  // namespace halvane
