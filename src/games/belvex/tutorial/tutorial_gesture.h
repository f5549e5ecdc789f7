// The hand on the canvas that shows the dial's gesture: an arc through the lower part of the screen.
#pragma once

#include "engine/tween/tween.h"
#include "ui/builder/builder.h"

namespace halvane::belvex {

// Of the hand's sprites, as a pivot.
inline constexpr Vector2 kFingertip{0.375f, 0.88f};

class TutorialGesture final : public engine::Behaviour {
public:
    static TutorialGesture& Build(Builder& ui);

    UiImage* TutorialHand = nullptr;
    UiImage* TutorialTrace = nullptr;

    // Starts from the beginning, and repeats until it is hidden.
    void Show();
    void Hide();

private:
    float _tutorialTraceTargetAlpha = 1;
    engine::SequenceSlot _tutorialHandSequence;
};

}  // namespace halvane::belvex
