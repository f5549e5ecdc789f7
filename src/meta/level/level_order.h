// Which level file a logical level plays. The first pass takes the files in order. Every later pass leaves out the
// first few and shuffles the rest within groups, so that the difficulty still rises; its number is its seed.
#pragma once

#include <map>
#include <vector>

namespace halvane {

class LevelOrder {
public:
    // For the running game's level count and config.
    int ConvertLevelIndex(int level);

private:
    std::map<int, std::vector<int>> _passes;  // by number, from 1
};

// The `count` file indices from `first` on. The groups hold count / shuffleGroups files, and the last one the rest.
std::vector<int> GenerateShuffledLevelOrder(int pass, int first, int count, int shuffleGroups);

}  // namespace halvane
