/*
 * Checks that level progress, the record of the current level and the running totals survive
 * quits, crashes and relaunches. Tests seed the saves before Start, play through the shortcuts of
 * LevelFlowTest, end the program in some way and then look at the relaunched game or at the raw
 * saves. The parameterized tests do so from three points of the progress.
 */
#include "meta/level/level_service.h"
#include "meta/level_flow_test.h"

namespace halvane::test {
namespace {

using LevelSavesTest = LevelFlowTest;

constexpr char kMetaDataKey[] = "Tiny.Level.Normal.MetaData";

// In the first pass, at its last file, and in the repeat.
class LevelProgressTest : public LevelFlowTest, public testing::WithParamInterface<int> {
protected:
    // With 10 files the highest level stops at 9, while the number of completed levels goes on to
    // 14.
    LevelProgressTest() { SaveProgress(GetParam(), std::min(GetParam(), 9)); }

    static void ExpectLevel(int level) {
        EXPECT_EQ(LevelService::CompletedLevels(), level);
        EXPECT_EQ(LevelService::HighestLevel(), std::min(level, 9));
        EXPECT_EQ(Game().currentLevelMetaData().Level, level);
    }
};
INSTANTIATE_TEST_SUITE_P(Levels, LevelProgressTest, testing::Values(3, 9, 14));

TEST_P(LevelProgressTest, QuittingReturnsToTheSameLevel) {
    Start();
    Restart();
    CrashAndRestart();
    ExpectLevel(GetParam());
    // Three launches must create the same file three times. For 14 this also needs the shuffled
    // order to come out the same on each launch.
    EXPECT_EQ(_createdLevels, std::vector(3, _createdLevels[0]));
}

TEST_P(LevelProgressTest, AWinCountsOnceHoweverTheProgramEnds) {
    // The third ending sets the flag without a frame in between, so quitting itself has to count
    // the win. The fourth quits with the request for the next level still pending, which must not
    // add a second level.
    const std::function<void()> endings[] = {
        [&] { Win(), Restart(); },
        [&] { Win(), CrashAndRestart(); },
        [&] { Game().isLevelComplete(true), Restart(); },
        [&] { Win(), LevelService::StartNextLevel(), Restart(); },
        [&] { WinAndContinue(), CrashAndRestart(); },
    };
    Start();
    int level = GetParam();
    for (const auto& ending : endings) {
        // Each ending leaves a relaunched game behind, from which the next one goes on: from 3 the
        // level runs up to 8.
        ending();
        ExpectLevel(++level);
    }
}

TEST_P(LevelProgressTest, ReplayingAWonLevelStaysOnIt) {
    Start();
    Win();
    // Asking for the current level takes the win back, whereas a win followed directly by a crash
    // counts.
    LevelService::StartCurrentLevel();
    Step();
    CrashAndRestart();
    ExpectLevel(GetParam());
}

TEST_F(LevelSavesTest, WithoutLevelsTheProgressIsUntouched) {
    SaveProgress(14, 9);
    // Set before the start, because the count is handed to the provider when the game is made.
    _levelCount = 0;
    SetLinks({"belvex://open?level=2"});
    StartAndPlay();
    Tap("RestartButton");
    LevelService::StartNextLevel();
    Quit();
    EXPECT_TRUE(_createdLevels.empty());
    EXPECT_EQ(Saves().GetInt("Tiny.CompletedLevels"), 14);
    EXPECT_EQ(Saves().GetInt("Tiny.HighestLevel"), 9);
}

TEST_F(LevelSavesTest, OldSharedCountersMoveToTheGameUnlessItIsFurther) {
    Saves().SetInt("Game.CompletedLevels", 7);
    Saves().SetInt("Game.HighestLevel", 7);
    Saves().SetInt("Tiny.CompletedLevels", 9);
    Start();
    // The game's own 9 beats the shared 7. The highest level has no value of its own yet, so it
    // takes over the 7.
    EXPECT_EQ(LevelService::CompletedLevels(), 9);
    EXPECT_EQ(LevelService::HighestLevel(), 7);
    EXPECT_FALSE(Saves().HasKey("Game.CompletedLevels") || Saves().HasKey("Game.HighestLevel"));
}

TEST_F(LevelSavesTest, ALevelKeepsItsRecordOverAttemptsAndLaunches) {
    // This JSON is cut off, so the level has to begin with a fresh record instead of failing to
    // load.
    Saves().SetString(kMetaDataKey, R"({"Level": 0, "Data": {"Fails": "many)");
    Start();
    LoseAndRetry();
    LoseAndRetry();
    CrashAndRestart();
    // The duration is exactly 0.0 because the test never calls Play, without which the timer
    // stands still.
    EXPECT_EQ(
        Saves().GetString(kMetaDataKey),
        R"({"Level":0,"Type":"Normal","Data":{"Fails":2,"Duration":0.0,"Retries":0,"Skipped":false,"Hint":false}})");
    EXPECT_EQ(Record().Fails, 2);

    WinAndContinue();
    EXPECT_EQ(Record(), LevelMetaData());
}

TEST_F(LevelSavesTest, TheTimerRunsOnlyDuringPlayAndIsStoredEveryThreeSeconds) {
    Start();
    Advance(2);
    EXPECT_EQ(Record().Duration, 0);
    Play();
    Advance(3);
    Tap("PauseButton");
    Advance(2);
    // Play itself advances 1 s, which with the 3 s here makes 4. The 2 s after the pause do not
    // count.
    EXPECT_NEAR(Record().Duration, 4, 0.15);

    CrashAndRestart();
    // The last store was at 3 s, so the crash loses the fourth.
    EXPECT_NEAR(Record().Duration, 3, 0.05);
    Play();
    Win();
    const float atTheWin = Record().Duration;
    Advance(0.5f);
    EXPECT_EQ(Record().Duration, atTheWin);
}

TEST_F(LevelSavesTest, TotalsCountStartsWinsAndRetriesAndTheFirstSessionApart) {
    Start();
    LoseAndRetry();
    LoseAndRetry();
    WinAndContinue();
    Quit();
    ShiftCalendar(std::chrono::hours(2));
    Start();
    WinAndContinue();
    Quit();

    // The first session starts 4 levels: the launch, two retries and the one after the win. The
    // second launch and its win add 2 more, which makes 6.
    const std::pair<const char*, int> totals[] = {
        {"Tiny.Level.TotalLevels", 6},   {"Tiny.TotalLevelStart", 6},   {"Tiny.TotalLevelStartsFirstSession", 4},
        {"Tiny.TotalLevelCompletes", 2}, {"Tiny.TotalLevelRetries", 2}, {"Tiny.TotalLevelCompletesFirstSession", 1},
    };
    for (const auto& [key, total] : totals) EXPECT_EQ(Saves().GetInt(key), total) << key;
}

}  // namespace
}  // namespace halvane::test
