// Matchers for the shared value types.
#pragma once

#include <gmock/gmock.h>

#include "engine/math/math.h"

namespace halvane::test {

// For vectors that are equal but for rounding.
MATCHER_P(IsNear, expected, "") {
    for (int axis = 0; axis < arg.length(); ++axis) *result_listener << arg[axis] << " for " << expected[axis] << "; ";
    return glm::distance(arg, expected) < 1e-4f;
}

}  // namespace halvane::test
