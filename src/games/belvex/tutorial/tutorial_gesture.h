// The hand on the canvas that shows the dial's gesture: an arc through the lower part of the screen.
#pragma once

#include "engine/tween/tween.h"
#include "ui/builder/builder.h"

namespace halvane::belvex {

// Of the hand's sprites, as a pivot.
inline constexpr Vector2 kFingertip{0.375f, 0.88f};

// The hand's path, in logical pixels with y up: from its right end to its left, below the hole. It travels the path as
// a Catmull-Rom curve through these points, eased in and out with a sine, in `kSweepDuration` seconds.
std::vector<Vector3> TutorialArc();
inline constexpr float kSweepDuration = 1.5f;
inline constexpr int kArcResolution = 10;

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
