// Levels in groups, whose members are the group's stages. Levels are file indices, and everything counts from 0.
#pragma once

#include <vector>

namespace halvane::belvex::StageStats {

// The sizes of the groups. The last one repeats, and none counts as less than 1.
using Counts = std::vector<int>;

inline const Counts StageCounts{3, 3, 3, 4, 4, 4, 5, 5};

int GetStage(int level, const Counts& counts);       // its place in its group
int GetStageCount(int level, const Counts& counts);  // the size of its group
int GetStageLevel(int level, const Counts& counts);  // the number of its group

// The groups of that many levels, the last one cut short.
Counts Spread(int levelCount, const Counts& counts);

}  // namespace halvane::belvex::StageStats
