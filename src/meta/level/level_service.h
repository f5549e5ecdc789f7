// The entry point of the level flow: its counters, and requests to start a level.
//
// All numbers count from 0. The logical level is the player's place in the game; the file index says which level file
// is built. They agree until the files run out and the repeat begins (level_order.h).
#pragma once

#include <functional>
#include <limits>
#include <string_view>

#include "meta/level/level_meta_data.h"

namespace halvane {

inline constexpr std::string_view kNormalLevelType = "Normal";

// Progress stops here, so that the number shown to the player, which is one more, is still an int.
inline constexpr int kMaxLevel = std::numeric_limits<int>::max() - 1;

class LevelService {
public:
    LevelService() = delete;

    // Each is 0 while no game with levels is running.
    static int CompletedLevels();  // the logical level
    static int CurrentLevel();     // its file index
    static int HighestLevel();     // the highest file index reached
    static int LevelCount();

    static bool IsAtLevelCap() { return HighestLevel() >= LevelCount() - 1; }
    // The first files, which are left out of the repeat. The last file is always repeated.
    static int RemovedLowerLevels();
    static int RepeatingLevelCount();

    // Only normal levels count for progress and reports.
    static bool IsNormalLevel();
    // The level is complete and stays so: no start request waits to replace it. A win that such a request overtakes,
    // as a link may in the frame of the win, is not taken up by the next pass, so it is neither reported nor paid.
    static bool IsWon();
    // Whether the player's level is one of firstLevel (counted from 1, as configs do), firstLevel + interval, ...
    // An interval of 0 means that level only, and with a first level of 0 as well, never.
    static bool IsLevelInSequence(int firstLevel, int interval);

    // These make a request, which the next pass handles. Of several in a frame the last wins.
    static void StartLevel(int level);  // moves the player's progress there, even backwards
    static void StartNextLevel();
    static void StartCurrentLevel();
    static void StartPreviousLevel();

    // Takes up the stored statistics if they belong to this logical level, and otherwise starts fresh ones.
    static void InitializeMetaData(int level);
    // Changes the current level's statistics so that they are stored, and returns the result.
    static LevelMetaData EditMetaData(const std::function<void(LevelMetaData&)>& edit);

    static void CleanUp();
};

}  // namespace halvane
