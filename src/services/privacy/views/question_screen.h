// The base of the screens that somebody waits on for an answer, and which therefore cannot simply be dismissed.
#pragma once

#include "ui/builder/builder.h"

namespace halvane {

class QuestionScreen : public ModalUiScreen {
public:
    // A card in the middle of a screen that has no back button and no swipe.
    static void BuildFrame(Builder& ui, const Builder::Content& card);

    void Link(Contexts& contexts, GameEntity& entity) override;
    void OnDestroyed(GameEntity& entity) override;

private:
    // Gives the answer that commits the player to nothing.
    virtual void OnBackKey() = 0;
};

}  // namespace halvane
