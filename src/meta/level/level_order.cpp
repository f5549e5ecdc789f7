/*
 * Maps a logical level to a file index, directly in the first pass and then through a shuffled
 * order, which is built on demand and kept for each pass.
 */
#include "meta/level/level_order.h"

#include <numeric>
#include <span>

#include "app/config/level_config.h"
#include "contexts/contexts.h"
#include "meta/level/level_service.h"
#include "util/collections.h"

namespace halvane {

int LevelOrder::ConvertLevelIndex(int level) {
    const int repeated = level - LevelService::LevelCount();
    if (repeated < 0) return level;

    const int count = LevelService::RepeatingLevelCount();
    // With 10 files and a count of 8, level 20 gives repeated 10, so pass 2 and entry 2.
    const int pass = repeated / count + 1;
    std::vector<int>& order = _passes[pass];
    // A new map entry is empty and gets filled here; a changed count also rebuilds the order.
    if (std::ssize(order) != count) {
        order = GenerateShuffledLevelOrder(pass, LevelService::RemovedLowerLevels(), count,
                                           Contexts::sharedInstance().config.level().ShuffleGroups);
    }
    return order[static_cast<std::size_t>(repeated % count)];
}

std::vector<int> GenerateShuffledLevelOrder(int pass, int first, int count, int shuffleGroups) {
    std::vector<int> order(static_cast<std::size_t>(count));
    std::iota(order.begin(), order.end(), first);

    // Ten files and 3 shuffle groups give a size of 3, so groups of 3, 3, 3 and 1. A size of 1
    // keeps the files in order.
    const int groupSize = shuffleGroups > 0 ? std::max(count / shuffleGroups, 1) : 1;
    RandomService random(pass);
    for (int start = 0; start < count; start += groupSize) {
        std::span group(order.begin() + start, order.begin() + std::min(start + groupSize, count));
        Shuffle(group, random);
    }
    return order;
}

}  // namespace halvane
