// The base of the screens that somebody waits on for an answer, and which therefore cannot simply be dismissed.
#pragma once

#include "ui/builder/builder.h"

namespace halvane {

// Only its buttons answer: the back key does nothing while it is on top, as with every popup without a close button.
class QuestionScreen : public ModalUiScreen {
public:
    // A card in the middle of a screen that has no back button and no swipe.
    static void BuildFrame(Builder& ui, const Builder::Content& card);

    void Link(Contexts& contexts, GameEntity& entity) override;
    void OnDestroyed(GameEntity& entity) override;
};

}  // namespace halvane
