// Which levels teach the dial, and when the lesson counts as learnt.
#pragma once

#include "contexts/fwd.h"
#include "ecs/feature.h"

namespace halvane::belvex {

// Whether the current level shows the hand and the arrows. That goes by its file, also in a repeat.
bool IsTutorialLevel(const Contexts& contexts);

// From the last tutorial level on: records the tutorial as complete, and reports that once.
void CompleteTutorialIfDue(const Contexts& contexts);

class TutorialFeature : public ecs::Feature {
public:
    explicit TutorialFeature(Contexts& contexts);
};

}  // namespace halvane::belvex
