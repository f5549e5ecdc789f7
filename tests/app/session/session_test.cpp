/*
 * Checks when sessions begin and end, how their length is counted, and what a later run reads back
 * from the saves. Tests move two kinds of time: Advance() runs the app, while ShiftCalendar() only
 * changes the date. Leaving the app is a pause, a calendar jump and a resume, and a crash or quit
 * ends a run so that the stored values can be examined.
 */
#include <gmock/gmock.h>

#include "engine/core/clock.h"
#include "support/app_test.h"
#include "support/tracked_events.h"

namespace halvane::test {
namespace {

class SessionTest : public FrameworkTest {
protected:
    void LeaveAndReturn() {
        Pause();
        // The hour passes on the calendar alone, so it must not appear in the session length: the
        // first test expects just the two seconds advanced after the return.
        ShiftCalendar(std::chrono::hours(1));
        Resume();
        Step();
    }
};

TEST_F(SessionTest, TheFirstSessionEndsWithTheFirstPause) {
    Start();
    const DateTime firstStart = App().sessionStart().Value;
    Advance(3);
    const float firstLength = App().totalSessionLength().Value;
    EXPECT_TRUE(App().isFirstSession());

    LeaveAndReturn();
    Advance(2);

    EXPECT_FALSE(App().isFirstSession());
    EXPECT_EQ(App().totalSessions().Value, 2);
    EXPECT_EQ(App().lastSessionStart().Value, firstStart);
    EXPECT_EQ(App().totalSessionLengthFirstSession().Value, firstLength);
    EXPECT_NEAR(App().totalSessionLength().Value, firstLength + 2, 0.05);
}

TEST_F(SessionTest, TheEndIsReportedAtThePauseInWholeSeconds) {
    Start();
    // Subtracting the current time makes the session exactly 59.9 seconds old, whatever the start
    // has used up. The report cuts this to 59 rather than rounding to 60.
    ShiftCalendar(App().sessionStart().Value + FromSeconds(59.9) - engine::Clock::Instance().UtcNow());

    Pause();

    EXPECT_THAT(TrackedEvents(Log(), "TrackSession"),
                testing::ElementsAre("TrackSessionStart", "TrackSessionEnd - duration: 59"));
}

TEST_F(SessionTest, AnAdNeitherEndsNorStartsASession) {
    Start();
    // With the flag set before the pause, even an hour away leaves the first session running.
    App().isShowingAd(true);

    LeaveAndReturn();

    EXPECT_TRUE(App().isFirstSession());
    EXPECT_EQ(App().totalSessions().Value, 1);
}

TEST_F(SessionTest, TheLengthIsStoredOnceASecondAndAtQuit) {
    Saves().SetFloat("Halvane.Session.TotalLength", 10);
    Start();
    // Stopping between two whole seconds shows that the save is behind: it holds about 11 while
    // the live value is past 11.5. Quitting then stores the exact length.
    AdvanceUntil([] { return App().totalSessionLength().Value > 11.5f; });
    const float length = App().totalSessionLength().Value;
    EXPECT_NEAR(Saves().GetFloat("Halvane.Session.TotalLength"), 11, 0.05);

    Quit();

    EXPECT_EQ(Saves().GetFloat("Halvane.Session.TotalLength"), length);
}

TEST_F(SessionTest, TheLengthKeepsTimeAfterHundredsOfHours) {
    Start();
    // At 300 hours, or 1,080,000 seconds, neighbouring floats are 0.125 apart, so adding a
    // sixtieth of a second would change nothing. At 80 hours the spacing is about 0.031 and each
    // such step would be rounded up to it, nearly doubling the speed.
    for (const float hours : {10.0f, 80.0f, 300.0f}) {
        App().ReplaceTotalSessionLength(hours * 3600);
        Advance(5);
        EXPECT_NEAR(App().totalSessionLength().Value - hours * 3600, 5, 0.15) << hours;
    }
}

TEST_F(SessionTest, TheSecondRunRemembersTheFirst) {
    Start();
    const DateTime install = App().appInstall().Value;
    const DateTime firstStart = App().sessionStart().Value;
    EXPECT_TRUE(App().isVibrationEnabled());
    App().isVibrationEnabled(false);
    App().isAppRated(true);
    // One frame lets the two changed settings be stored before the crash.
    Step();

    CrashAndRestart();

    EXPECT_EQ(App().appInstall().Value, install);
    EXPECT_EQ(App().lastSessionStart().Value, firstStart);
    EXPECT_EQ(App().totalSessions().Value, 2);
    EXPECT_FALSE(App().isFirstSession());
    EXPECT_FALSE(App().preAttUser().Value);
    EXPECT_FALSE(App().isVibrationEnabled());
    EXPECT_TRUE(App().isAppRated());
}

TEST_F(SessionTest, SavesOfAnOlderBuildAreReadAsTheyWereMeant) {
    Saves().SetInt("Halvane.Session.FirstSession", 0);
    Saves().SetInt("Halvane.Vibration.Enabled", 2);

    Start();

    EXPECT_TRUE(App().preAttUser().Value);
    EXPECT_EQ(Saves().GetInt("Halvane.IsPreAttUser"), 1);
    EXPECT_FALSE(App().isVibrationEnabled());
}

TEST_F(SessionTest, AStoredDateThatIsNoneCountsAsAbsent) {
    // The last two are the largest signed 64-bit number and one that does not fit in 64 bits. Each
    // text gives the install date of a new install and an empty last session.
    for (const char* text : {"yesterday", "12x", "", "-5", "9223372036854775807", "99999999999999999999"}) {
        Saves().SetString("Halvane.App.Install", text);
        Saves().SetString("Halvane.Session.LastSession", text);

        Launch();

        EXPECT_EQ(App().appInstall().Value, engine::Clock::Instance().UtcNow()) << text;
        EXPECT_EQ(App().lastSessionStart().Value, DateTime()) << text;
        Crash();
    }
}

}  // namespace
}  // namespace halvane::test
