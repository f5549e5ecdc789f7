// Plays levels in groups: a win leads straight on, and only the last stage of a group opens "LevelCompletePopup".
#pragma once

#include "contexts/fwd.h"
#include "ecs/feature.h"
#include "engine/tween/tween.h"

namespace halvane::belvex {

// The game does not add it. It goes after the level feature, whose own popup still follows the last stage.
class StageFeature : public ecs::Feature, private Trackable {
public:
    explicit StageFeature(Contexts& contexts);

private:
    void CompleteStage(Contexts& contexts);

    engine::TweenSlot _afterWin;
};

}  // namespace halvane::belvex
