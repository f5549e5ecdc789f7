// A new player's first minutes, played by hand, as the owner reads them in the journal.
#include <map>
#include <set>

#include "games/belvex/belvex_fixture.h"
#include "support/ad_steps.h"
#include "support/journal_reader.h"

namespace halvane::test {
namespace {

// Plays through the real interface and compares everything the journal gathered between two
// checkpoints. The steps of a test build on each other: level, balance and totals carry over from
// one to the next.
class FirstRunTest : public BelvexFixture {
protected:
    using Lines = JournalReader::Lines;

    // A tutorial of one level, and prices at which one win and one video pay for a skin.
    FirstRunTest() {
        PatchConfig("Belvex GameConfig", "TutorialLevels", 1);
        for (const char* field : {"CurrencyFromLevelCompleteMin", "CurrencyFromLevelCompleteMax"}) {
            PatchConfig("Belvex CurrencyConfig", field, 25);
        }
        // A win pays 25 and a video 60. Neither alone buys a skin at 80, but together they make 85
        // and leave a balance of 5.
        for (const auto& [field, value] :
             {std::pair{"SkinUnlockLevel", 1}, {"AdReward", 60}, {"BaseThemeCost", 80}, {"ThemeCostIncrease", 50}}) {
            PatchConfig("Belvex SkinConfig", field, value);
        }
    }

    // Checks all that was sent since the last call: the suite's events in full, and the other services' by name.
    void ExpectSent(const Lines& suite, const std::map<std::string, Lines>& others) {
        Lines sentToSuite;
        std::map<std::string, Lines> sentToOthers;
        // Taking the entries empties the journal, so each call starts where the last one ended,
        // and an event that no list names makes the comparison fail.
        for (const engine::Json& entry : _journal.TakeEntries()) {
            const std::string& service = *entry["service"].AsString();
            if (service == "suite") {
                sentToSuite.push_back(Describe(entry));
            } else {
                sentToOthers[service].push_back(*entry["event"].AsString());
            }
        }
        // The suite's lines must match in order. The other services are compared one by one, so
        // the order within a service counts but the order between services does not. A service
        // that received nothing must be absent from the map.
        EXPECT_EQ(sentToSuite, suite);
        EXPECT_EQ(sentToOthers, others);
    }

    void TapAndWait(std::string_view name, float seconds) {
        Tap(name);
        Advance(seconds);
    }

    void WaitForLevelEndPopup() {
        // A failed assertion leaves this helper but not the test, which then goes on to its next
        // tap.
        ASSERT_TRUE(AdvanceUntil([this] { return IsShown("ContinueButton"); }, 20));
        Advance(2);
    }

private:
    // A parameter that depends on time, chance or the machine is given without its value.
    static std::string Describe(const engine::Json& entry) {
        // These names are still written without their values, so a parameter that goes missing or
        // moves is noticed.
        static const std::set<std::string> kVarying{"level_start_ts", "duration", "ad_funnel",   "device_ram",
                                                    "ad_id",          "id",       "unlock_value"};
        const std::string& event = *entry["event"].AsString();
        std::string line = event;
        for (const auto& [name, value] : *entry["parameters"].AsObject()) {
            // The version is left out altogether, so a change of it does not show in this test.
            if (name == "version") continue;
            line += " " + name;
            if (kVarying.contains(name) || event == "session_end") continue;
            // Strings are written without quotes and other values as JSON, so amount 25 gives
            // "amount=25" whether it was sent as a number or as text. This test therefore does not
            // check the types.
            line += "=" + (value.AsString() ? *value.AsString() : value.Write());
        }
        return line;
    }

    JournalReader _journal{*this};
};

TEST_F(FirstRunTest, TheJournalTellsTheWholeStory) {
    const auto screen = [](std::string_view name) {
        return fmt::format("screen_view screen_name={} screen_class=Belvex", name);
    };
    const auto levelStart = [](int level, std::string_view previous) {
        return fmt::format(
            "level_start level_id={0} shown_level={0} reused=False level_start_ts previous_result={1} "
            "progression=Normal",
            level, previous);
    };
    const auto levelEnd = [](int level, std::string_view result) {
        return fmt::format(
            "level_end level={0} level_id={0} shown_level={0} reused=False duration skipped=False "
            "hint=False progression=Normal level_start_ts result={1}",
            level, result);
    };

    // The journal already holds what was sent during the launch, so this first list covers the
    // start of the app as well as the start of level 1.
    Play();
    ExpectSent({"user_id id", "user_property device_ram", "user_property network_status=wifi", "login",
                "user_property total_coins_spent=0", levelStart(1, "app_start"), "user_property highest_level=1",
                "user_property total_levels=1", "notification_permission granted=True", "user_property ad_id",
                "user_property noads=false", screen("main"), screen("game")},
               {{"ads", {"user_id"}},
                {"attribution", {"settings", "session", "notification_permission"}},
                {"engine", {"settings", "session_start", "level_start", "notification_permission"}},
                {"social", {"activate_app", "session_start", "level_start", "notification_permission"}}});

    PourIntoHole();
    WaitForLevelEndPopup();
    TapAndWait("ContinueButton", 1.5f);
    // The end of level 1 also ends the one-level tutorial, but tutorial_complete is sent after the
    // start of level 2, once ContinueButton has been tapped.
    ExpectSent(
        {levelEnd(1, "complete"), screen("levelcomplete"), "currency_receive source=level_end amount=25 balance=25",
         levelStart(2, "complete"), "user_property highest_level=2", "user_property total_levels=2",
         "tutorial_complete level=1", screen("game")},
        {{"attribution", {"level_complete"}},
         {"engine", {"level_complete", "level_start"}},
         {"social", {"level_complete", "level_start", "tutorial_complete"}}});

    SpillOntoFloor();
    WaitForLevelEndPopup();
    TapAndWait("ContinueButton", 1.5f);
    // Level 2 starts again after the failure. The highest level stays at 2 while total_levels
    // rises to 3, because it counts starts and not different levels. No currency is received, and
    // the attribution service hears nothing.
    ExpectSent({levelEnd(2, "fail"), screen("levelfail"), levelStart(2, "fail"), "user_property highest_level=2",
                "user_property total_levels=3", screen("game")},
               {{"engine", {"level_fail", "level_start"}}, {"social", {"level_fail", "level_start"}}});

    TapAndWait("PauseButton", 1.5f);
    TapAndWait("SkinButton", 1);
    Tap("GetMoneyThroughAdsButton");
    WatchVideo(*this);
    Advance(3);
    // Begins with a space because it is appended to the event name, and is shared by ad_show and
    // ad_complete.
    const std::string video = " ad_type=rewarded ad_funnel ad_location=skin_get_money";
    ExpectSent({screen("main"), screen("skin"), screen("ad"), "ad_show" + video, "user_property user_ltv=0.01",
                "user_ltv value=0.01 currency=USD", "user_property total_rewarded=1",
                "ad_complete" + video + " revenue=0.01 country=US network=placeholder adUnitId=placeholder-rewarded",
                "currency_receive source=rewarded_ad amount=60 balance=85", screen("skin")},
               {{"engine", {"rewarded_video_show"}},
                {"social", {"skin_selector_button", "AdImpression", "rewarded_video_complete"}}});

    TapAndWait("UnlockRandomMoneyButton", 4);
    TapAndWait("SkinScreen/BackButton", 1);
    // The skin is drawn at random, so its id is read from the game after the purchase. The first
    // "id" stands without a value because it is among the varying names, while skinId is compared
    // in full. Buying also selects the skin, but skin_selected is sent only after the return to
    // the main screen.
    const std::string skin = " id skin_type=Ring skinId=" + Game().GetEntityWithSkinSelected("Ring")->skinSelected().Id;
    ExpectSent({"user_property total_coins_spent=80",
                "skin_unlocked" + skin + " purchase_type=Money unlock_value method=random balance=5 cost=80",
                screen("main"), "skin_selected" + skin},
               {{"attribution", {"skin_unlocked", "skin_selected"}}, {"social", {"skin_unlocked", "skin_selected"}}});

    Pause();
    Resume();
    Step();
    // A pause and a resume close one session and open another. The login is repeated, but the user
    // properties are not, and the attribution service gets no entry.
    ExpectSent({"session_end value", "login"}, {{"engine", {"session_end", "session_start"}},
                                                {"social", {"session_end", "activate_app", "session_start"}}});
}

}  // namespace
}  // namespace halvane::test
