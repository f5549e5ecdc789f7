// The best score, for a game that keeps one. No game adds these yet.
#pragma once

#include "contexts/fwd.h"
#include "ecs/feature.h"

namespace halvane {

// Raises GameState `HighScore` to any `Score` above it.
void AddHighScoreSystem(ecs::Feature& feature, Contexts& contexts);
// Keeps it under "<game>.HighScore".
void AddHighScoreUserDataSystem(ecs::Feature& feature, Contexts& contexts);

}  // namespace halvane
