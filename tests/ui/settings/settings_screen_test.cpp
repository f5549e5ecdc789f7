/*
 * Drives the settings screen by taps, key presses and app flags, and checks its switches, the
 * tracked clicks and which buttons are offered. Open brings the screen up and waits until its
 * buttons respond, and IsOn reads a switch that is showing. Two of the tests restart the app on
 * the way, so stored choices and patched configs are covered too.
 */
#include "support/app_test.h"
#include "support/photograph.h"
#include "support/tracked_events.h"
#include "support/ui_checks.h"
#include "ui/widgets/ui_switch.h"

namespace halvane::test {
namespace {

class SettingsScreenTest : public AppTest {
protected:
    void Open() {
        Advance(0.6f);
        Tap("SettingsButton");
        Advance(0.7f);
    }

    bool IsOn(std::string_view name) { return FindShown(name)->Get<UiSwitch>()->IsToggled(); }
};

TEST_F(SettingsScreenTest, SoundAndVibrationStayOffAfterARestart) {
    Start();
    Open();
    Tap("SoundButton");
    Tap("VibrationButton");
    EXPECT_FALSE(IsOn("SoundSwitch") || IsOn("VibrationSwitch"));

    CrashAndRestart();
    EXPECT_TRUE(Audio().isMuted());
    Open();
    EXPECT_FALSE(IsOn("SoundSwitch") || IsOn("VibrationSwitch"));

    // Earlier vibrations are dropped, so that the later check proves that switching on vibrates.
    Platform().Vibrations.clear();
    Tap("VibrationButton");
    // Sound is unmuted in the app's state and not by its button: the switch must follow, and no
    // click may be tracked for it.
    Audio().isMuted(false);
    Advance(0.5f);
    EXPECT_TRUE(IsOn("SoundSwitch") && IsOn("VibrationSwitch"));
    EXPECT_FALSE(Platform().Vibrations.empty());
    EXPECT_EQ(TrackedEvents(Log(), "TrackButtonClicked"),
              (std::vector<std::string>{"TrackButtonClicked Button: sound Value: off",
                                        "TrackButtonClicked Button: vibration Value: off",
                                        "TrackButtonClicked Button: vibration Value: on"}));
}

TEST_F(SettingsScreenTest, TheButtonsWaitForTheFlyInWhichTheBackKeyMayCutShort) {
    Start();
    Step();
    Tap("SettingsButton");
    // 0.45 seconds is less than the 0.7 that Open waits, so this tap falls into the fly-in and
    // must do nothing.
    Advance(0.45f);
    Tap("SoundButton");
    EXPECT_FALSE(Audio().isMuted());
    PressKey(engine::Key::Escape);
    Open();
    Tap("SoundButton");
    EXPECT_TRUE(Audio().isMuted());
}

TEST_F(SettingsScreenTest, RatingAndPrivacyAreOfferedOnlyWhereTheyApply) {
    Start();
    App().isUserAffectedByGdpr(false);
    App().isUserAffectedByCcpa(false);
    Open();
    EXPECT_FALSE(IsShown("RateButton") || IsShown("GdprButton"));

    PatchConfig("Service Config", "HasStorePage", true);
    Restart();
    // The CCPA flag brings up the privacy button too, although that is named after GDPR.
    App().isUserAffectedByCcpa(true);
    Open();
    for (const std::string language : kLanguagesToFit) {
        App().ReplaceLanguage(language);
        Step(2);
        EXPECT_EQ(FindUiFaults(*FindShown("SettingsScreen")), std::vector<std::string>());
        Photograph(*this, "settings");
    }
    Tap("SettingsScreen/RateButton");
    EXPECT_EQ(Platform().OpenedUrls.size(), 1u);
    EXPECT_TRUE(IsShown("GdprButton"));
}

}  // namespace
}  // namespace halvane::test
