/*
 * Checks which level file is played at each point of the progress, including the shuffled repeats
 * after the last file, and how requests for a level are carried out. The tests read
 * _createdLevels, to which the Tiny game's provider adds each file it is asked to create, starting
 * with the one that Start brings up. Levels and files count from 0 here, while tracked events,
 * game switch parameters and sequences count from 1.
 */
#include "meta/level/level_order.h"

#include "app/games/game_switcher_service.h"
#include "meta/level/level_service.h"
#include "meta/level_flow_test.h"
#include "support/tracked_events.h"

namespace halvane::test {
namespace {

using Files = std::vector<int>;
using LevelOrderTest = LevelFlowTest;

TEST(ShuffledLevelOrder, KeepsEachFileInItsGroupAndDiffersBetweenPasses) {
    const Files order = GenerateShuffledLevelOrder(1, 12, 47, 4);
    // The 47 files from 12 on are split into 4 groups of 47 / 4 = 11, with 3 left over. Places 0
    // to 10 must hold files 12 to 22, and the last three places files 56 to 58.
    for (int place = 0; place < 47; ++place) EXPECT_EQ((order[place] - 12) / 11, place / 11);
    EXPECT_EQ(std::set(order.begin(), order.end()).size(), 47u);
    EXPECT_NE(order, GenerateShuffledLevelOrder(2, 12, 47, 4));

    // With no positive number of groups, or with more groups than files, the order stays
    // unshuffled.
    for (const int groups : {-1, 0, 5}) EXPECT_EQ(GenerateShuffledLevelOrder(1, 2, 4, groups), (Files{2, 3, 4, 5}));
}

TEST_F(LevelOrderTest, PlaysTheFilesInOrderAndThenRepeatsTheLaterOnes) {
    SetLevelConfig("RemovedLowerLevels", 0.25);
    SetLevelConfig("ShuffleGroups", 3);
    Start();
    Files closingLevels;
    for (int level = 0; level < 26; ++level) {
        EXPECT_EQ(Game().isLevelReused(), level >= 10);
        WinAndContinue();
        // The list grows by one whenever a win has added an event, so it names the levels that
        // closed a pass.
        if (TrackedEvents(Log(), "TrackCompleteAllLevels").size() > closingLevels.size())
            closingLevels.push_back(level);
    }

    Files expected{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    // A quarter of 10 files is 2.5, of which 2 are dropped. Each repeat therefore has 8 files
    // starting at 2, and the passes close at levels 9, 17 and 25.
    for (const int pass : {1, 2}) std::ranges::copy(GenerateShuffledLevelOrder(pass, 2, 8, 3), back_inserter(expected));
    // The 26th win has already started the first level of a third pass, which is not part of the
    // expectation.
    _createdLevels.pop_back();
    EXPECT_EQ(_createdLevels, expected);
    EXPECT_EQ(closingLevels, (Files{9, 17, 25}));
    EXPECT_EQ(LevelService::HighestLevel(), 9);
    // The provider makes one entity per level, so a count of 1 shows that those of the earlier
    // levels are gone.
    EXPECT_EQ(Game().GetGroup(GameMatcher::CleanUpWithLevel()).Count(), 1);
}

TEST_F(LevelOrderTest, RepeatsTheLastFileWhenTheConfigLeavesNone) {
    // A share of 1 would drop all the files; the last one is kept so that there is something to
    // repeat.
    SetLevelConfig("RemovedLowerLevels", 1);
    SaveProgress(10, 9);
    Start();
    WinAndContinue();
    EXPECT_EQ(_createdLevels, (Files{9, 9}));
}

TEST_F(LevelOrderTest, OnlyTheLastRequestOfAFrameStartsALevel) {
    Start();
    LevelService::StartLevel(7);
    LevelService::StartLevel(4);
    Step();
    EXPECT_EQ(_createdLevels, (Files{0, 4}));
    EXPECT_EQ(TrackedEvents(Log(), "TrackLevelStart").back(), "TrackLevelStart(5, 5, False)");
    EXPECT_EQ(GameState().totalLevelStarts().Value, 2);
    // The overtaken request for level 7 must be gone too, or it would start a level in a later
    // frame.
    EXPECT_TRUE(Game().GetGroup(GameMatcher::StartLevel()).IsEmpty());
}

TEST_F(LevelOrderTest, GoesBackNoFurtherThanTheFirstLevel) {
    SaveProgress(1, 1);
    Start();
    for (int times = 0; times < 2; ++times) {
        LevelService::StartPreviousLevel();
        Step();
    }
    // The second step back finds no earlier level and starts the first one again.
    EXPECT_EQ(_createdLevels, (Files{1, 0, 0}));
    EXPECT_EQ(LevelService::CompletedLevels(), 0);
    EXPECT_EQ(LevelService::HighestLevel(), 0);
}

TEST_F(LevelOrderTest, AGameSwitchMayNameTheLevelAndLeavesOneLinkProcessor) {
    Start();
    const auto processors = App().dynamicLinkSystems().value->Members().size();
    GameSwitcherService::Instance().SwitchGame("Tiny", {std::make_shared<GameSwitcherStartLevelParameter>(4)});
    Advance(1);
    EXPECT_EQ(_createdLevels, (Files{0, 3}));
    EXPECT_EQ(App().dynamicLinkSystems().value->Members().size(), processors);
}

TEST_F(LevelOrderTest, ASequenceOfLevelsCountsFromOne) {
    Start();
    const auto levelsIn = [](int first, int interval) {
        Files levels;
        for (int level = 0; level < 14; ++level) {
            Game().ReplaceCompletedLevels(level);
            if (LevelService::IsLevelInSequence(first, interval)) levels.push_back(level);
        }
        return levels;
    };
    // Levels number 3, 8 and 13 are those with 2, 7 and 12 levels completed before them. An
    // interval of 0 leaves just the first, and a first of 0 matches none.
    EXPECT_EQ(levelsIn(3, 5), (Files{2, 7, 12}));
    EXPECT_EQ(levelsIn(3, 0), Files{2});
    EXPECT_EQ(levelsIn(0, 0), Files{});
}

}  // namespace
}  // namespace halvane::test
