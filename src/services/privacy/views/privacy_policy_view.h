// The base of the popups that show the privacy policy, in an area that scrolls.
#pragma once

#include "ui/builder/builder.h"

namespace halvane {

class PrivacyPolicyView : public ModalUiPopup {
public:
    void BuildPolicy(Builder& ui, float height);

    // A policy can be long, so it is laid out only when the popup has come to rest.
    void Show(Completion onComplete) override { ModalUiPopup::Show(AfterFilling(std::move(onComplete))); }
    void Resume(Completion onComplete) override { ModalUiPopup::Resume(AfterFilling(std::move(onComplete))); }

private:
    Completion AfterFilling(Completion onComplete);

    UiLabel* _part1 = nullptr;
    UiLabel* _part2 = nullptr;
};

}  // namespace halvane
