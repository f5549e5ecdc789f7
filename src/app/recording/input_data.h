// A recording of the player's input.
#pragma once

#include <vector>

#include "engine/math/types.h"

namespace halvane {

enum class InputType { Move, Click, DragAndDrop };

struct SingleInputData {
    halvane::InputType InputType = halvane::InputType::Move;
    float Interval = 0;
    std::vector<Vector2> Positions;
};

struct InputDataContainer {
    std::vector<SingleInputData> InputData;
};

}  // namespace halvane
