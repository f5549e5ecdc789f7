// Small levels for tests and benchmarks, which do not change when the shipped ones do.
#pragma once

#include <vector>

#include "support/engine_harness.h"

namespace halvane::test {

// Replaces the game's levels with "straight0", "straight1", ...: for each count a straight rod through the pivot that
// rises 20 degrees to the right, with that many rings against its stopper.
void UseStraightLevels(const EngineHarness& harness, const std::vector<int>& ringCounts);

}  // namespace halvane::test
