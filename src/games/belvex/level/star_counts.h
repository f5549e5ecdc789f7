// How many of a level's rings must reach the hole for one star and for two. Three take them all.
#pragma once

#include <algorithm>

namespace halvane::belvex::StarCounts {

constexpr int GetOneStarCount(int ringCount) {
    return std::min(static_cast<int>(static_cast<float>(ringCount) * 0.5f), ringCount - 2);
}

constexpr int GetTwoStarCount(int ringCount) {
    return std::min(static_cast<int>(static_cast<float>(ringCount) * 0.8f), ringCount - 1);
}

}  // namespace halvane::belvex::StarCounts
