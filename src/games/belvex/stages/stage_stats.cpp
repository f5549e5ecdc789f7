/*
 * Finds a level's group and its place there by taking off the group sizes one after another.
 */
#include "games/belvex/stages/stage_stats.h"

#include <algorithm>

#include "util/collections.h"

namespace halvane::belvex::StageStats {
namespace {

struct Place {
    int Group;
    int Stage;
};

// The minimum of 1 also guarantees that the loops in PlaceOf and Spread make progress and end.
int SizeOf(int group, const Counts& counts) {
    return std::max(GetAtIndexClamped(counts, group), 1);
}

// Expects a level of at least 0. With sizes 3, 3, 3, level 7 drops to 4 and then to 1, which is
// stage 1 of group 2.
Place PlaceOf(int level, const Counts& counts) {
    Place place{0, level};
    while (place.Stage >= SizeOf(place.Group, counts)) place.Stage -= SizeOf(place.Group++, counts);
    return place;
}

}  // namespace

int GetStage(int level, const Counts& counts) {
    return PlaceOf(level, counts).Stage;
}

int GetStageCount(int level, const Counts& counts) {
    return SizeOf(PlaceOf(level, counts).Group, counts);
}

int GetStageLevel(int level, const Counts& counts) {
    return PlaceOf(level, counts).Group;
}

// Eight levels with sizes 3, 3, 3 give 3, 3, 2. No levels give an empty list.
Counts Spread(int levelCount, const Counts& counts) {
    Counts groups;
    for (int left = levelCount; left > 0; left -= groups.back()) {
        groups.push_back(std::min(SizeOf(static_cast<int>(groups.size()), counts), left));
    }
    return groups;
}

}  // namespace halvane::belvex::StageStats
