// The debug panel in the real game.
#include <climits>

#include "app/config/app_config.h"
#include "engine/debug/debug_panel.h"
#include "engine/scene/scene.h"
#include "main/debug/debug_menu.h"
#include "meta/level_end/level_end_fixture.h"
#include "support/census.h"
#include "support/loopback_server.h"
#include "support/web_steps.h"

namespace halvane::test {
namespace {

using engine::Key;
using namespace testing;

// Works the panel's options mostly by name, without clicking. _panel belongs to the run of the app
// in which it was added, so a test that launches again adds a new panel before it uses another
// option.
class DebugOptionsTest : public LevelEndFixture {
protected:
    void StartWithPanel() {
        Start();
        _panel = &AddDebugPanel();
        Advance(1.1f);
    }

    // The member pointer says which list of a category to search, so one function serves numbers
    // and actions alike. The first match in category order wins, and an unknown name throws, so a
    // misspelt option cannot pass for one that did nothing.
    template <class Option>
    const Option& Find(std::vector<Option> engine::DebugCategory::*list, std::string_view name) const {
        for (const engine::DebugCategory& category : _panel->Categories()) {
            const auto option = std::ranges::find(category.*list, name, &Option::Name);
            if (option != (category.*list).end()) return *option;
        }
        throw std::runtime_error("There is no option " + std::string(name));
    }

    const engine::DebugNumber& Number(std::string_view name) const {
        return Find(&engine::DebugCategory::Numbers, name);
    }

    // Runs the action directly, whether or not the panel is open, and then lets time pass, since
    // many effects show a few frames later. Actions that start a level get 1.1 s.
    void Use(std::string_view action, float thenWait = 0.1f) {
        Find(&engine::DebugCategory::Actions, action).Run();
        Advance(thenWait);
    }

    // Answers with a bool and reports no failure itself, so it has to stand inside an expectation.
    bool HasLogged(const std::string& text) { return Value(Log().Lines(), Contains(HasSubstr(text))); }

    engine::DebugPanel* _panel = nullptr;
};

TEST_F(DebugOptionsTest, ThePanelOpensWithF1TakesThePointerAndClampsWhatIsTyped) {
    constexpr Vector2 kCurrencyField{200, 900}, kAddCurrencyButton{330, 865};
    // Gives the balance after the entry, which can differ from the typed number. The two frames
    // after the click let the field take the keyboard before the text arrives.
    const auto enterCurrency = [&](std::string_view text) {
        Click(kCurrencyField);
        Step(2);
        TypeText(text);
        PressKey(Key::Enter);
        Advance(0.5f);
        return Balance();
    };

    StartWithPanel();
    // The panel is not loaded when it is added, but when it is first opened.
    EXPECT_FALSE(_panel->IsLoaded());
    PressKey(Key::F1);
    Photograph(*this, "debug-panel");
    // The open panel lies over the menu and takes the pointer, so the button beneath cannot be
    // tapped.
    EXPECT_THROW(Tap("PlayButton"), std::runtime_error);

    EXPECT_EQ(enterCurrency("120"), 120);
    Click(kAddCurrencyButton);
    // The button adds 5000 to the 120 entered before.
    EXPECT_EQ(Balance(), 5120);
    // Typed values are clamped to the range from 1 to INT_MAX - 1: -7 becomes 1, and a number too
    // large for an int becomes the upper end.
    EXPECT_EQ(enterCurrency("-7"), 1);
    EXPECT_EQ(enterCurrency("99999999999"), INT_MAX - 1);
    Click(kAddCurrencyButton);
    // Adding 5000 near the limit stops at INT_MAX instead of overflowing.
    EXPECT_EQ(Balance(), INT_MAX);
    Use("ResetCurrency");
    EXPECT_EQ(Number("Currency").Get(), 0);

    Click(kCurrencyField);
    Step(2);
    // Closing the panel in the middle of an entry must end the entry too, or later keys would
    // still go to the field.
    PressKey(Key::F1);
    EXPECT_FALSE(engine::Input::Instance().IsTextEntryActive());
    Tap("PlayButton");
}

TEST_F(DebugOptionsTest, MovesThroughTheLevelsAndDecidesThem) {
    Saves().SetInt("Belvex.CompletedLevels", 9);
    StartWithPanel();
    Tap("PlayButton");
    // The option counts levels from one, so nine completed levels show as 10.
    EXPECT_EQ(Number("Level").Get(), 10);

    // The largest number that can be entered must start a level as well, and must read back
    // unchanged.
    Number("Level").Set(INT_MAX - 1);
    Advance(1.1f);
    EXPECT_EQ(Number("Level").Get(), INT_MAX - 1);
    Number("Level").Set(1);
    Advance(1.1f);
    // The number of rings tells the levels apart: the first has three and the second four.
    EXPECT_EQ(Rings().size(), 3u);
    Use("NextLevel", 1.1f);
    EXPECT_EQ(Rings().size(), 4u);
    Use("PreviousLevel", 1.1f);
    EXPECT_EQ(Rings().size(), 3u);

    Use("LevelFail");
    AwaitPopup(kFailPopup);
    TapAndWait("ContinueButton");
    Use("LevelComplete");
    AwaitPopup(kCompletePopup);
}

TEST_F(DebugOptionsTest, UnlocksAndLocksEverySkin) {
    const auto count = [](const auto& matcher) { return Game().GetEntities(matcher).size(); };
    StartWithPanel();
    Use("UnlockAllSkins");
    // Entities with a SkinId are the whole catalogue, so equal counts mean that no skin is left
    // locked.
    EXPECT_EQ(count(GameMatcher::SkinUnlocked()), count(GameMatcher::SkinId()));
    Use("LockAllSkins");
    EXPECT_EQ(count(GameMatcher::SkinUnlocked()), 0u);
    Use("FillProgressionSkin");
    EXPECT_EQ(Game().skinProgress().Value, 100);

    // No player ever owns nothing, and the game has to bear it all the same.
    Restart();
    Advance(1.1f);
    EXPECT_EQ(Rings().size(), 3u);
}

TEST_F(DebugOptionsTest, WhatBringsUpAScreenClosesThePanel) {
    // Allows ads from the first level on, as this test would otherwise have to play up to them.
    PatchConfig("Belvex LevelConfig", "MinLevelForAds", 0);
    StartWithPanel();
    // Opens the panel, runs the action and waits for the screen. The panel has to close by itself,
    // since it would cover what it brought up.
    const auto bringUp = [&](std::string_view action, const std::string& screen) {
        PressKey(Key::F1);
        Use(action);
        Await(screen);
        EXPECT_FALSE(_panel->IsOpen()) << action;
    };

    // So soon after the start no ad is due, and the action just logs that. Moving the calendar on
    // by an hour makes one due.
    Use("ShowInterstitial");
    EXPECT_TRUE(HasLogged("no interstitial due"));
    ShiftCalendar(std::chrono::hours(1));
    bringUp("ShowInterstitial", "PlaceholderInterstitial");
    CloseInterstitial(*this);
    bringUp("ShowRewardedVideo", "PlaceholderVideo");
    WatchVideo(*this);
    bringUp("ShowMediationDebugger", "MessageBox");
    Tap("MessageBox/OkButton");
    EXPECT_TRUE(_panel->IsLoaded());

    // So far closing has kept the panel loaded. With this set it is unloaded as well, and F1 has
    // to load it again.
    _panel->UnloadOnClose = true;
    bringUp("Record", "RecordingPopup");
    EXPECT_FALSE(_panel->IsLoaded());
    PressKey(Key::F1);
    EXPECT_TRUE(_panel->IsOpen());
}

TEST_F(DebugOptionsTest, ReachesTheOutsideServices) {
    StartWithPanel();
    Use("DisableAds");
    EXPECT_TRUE(App().areAdsDisabled());
    Use("EnableAds");
    EXPECT_FALSE(App().areAdsDisabled());

    Use("PrintAdId");
    EXPECT_TRUE(HasLogged("identifier " + Saves().GetString("Halvane.Device.AdvertisingIdentifier", "none")));
    App().ReplaceFirebaseMessagingToken("abc");
    Use("PrintFirebaseMessagingToken");
    EXPECT_TRUE(HasLogged("Firebase Messaging Token abc"));

    // Nothing is there after 4 s, but 2 s later it is, so the notification comes with a delay and
    // not at once.
    Use("ScheduleNotification", 4);
    EXPECT_THAT(Platform().Notifications, IsEmpty());
    Advance(2);
    EXPECT_THAT(Platform().Notifications, ElementsAre(Pair("Title: Subtitle", "Body")));

    ExpectError("Test exception");
    Use("StartCrashlyticsTester");
    // A second tester makes sure that stopping ends both of them. The 5 s after the stop leave
    // time for an error from one that went on.
    Use("StartCrashlyticsTester");
    Use("StopCrashlyticsTester", 5);
    EXPECT_THAT(Log().Errors(), SizeIs(2)) << "one from each tester, and none after the stop";
}

TEST_F(DebugOptionsTest, FetchesTheRemoteConfigWhileTheCachedOneIsFresh) {
    ExpectError("could not be loaded from Firebase");
    LoopbackServer server;
    const auto serve = [&](const char* body) { server.SetReply({.Status = 200, .Body = body, .Headers = {}}); };
    // Has to be set before the launch, which already fetches the config once.
    PatchConfig("Service Config", "RemoteConfigUrl", server.Url("/config"));
    serve(R"({"App.AdFreeSeconds": 41})");
    Launch();
    _panel = &AddDebugPanel();
    ASSERT_TRUE(AdvanceOnlineUntil(*this, [] { return App().isGameReady(); }));

    // The value 41 has only just been fetched. A fetch that respected the age of the cached config
    // would stay with it and never see 42.
    serve(R"({"App.AdFreeSeconds": 42})");
    Use("FetchRemoteConfigNow", 0);
    EXPECT_TRUE(AdvanceOnlineUntil(*this, [] { return Config().app().AdFreeSeconds == 42; }));
}

TEST_F(DebugOptionsTest, StepsThroughTheLanguages) {
    StartWithPanel();
    App().ReplaceLanguage("English");

    // Each step starts from the language that the one before it left, so the rows cannot be
    // reordered. "keys" and "base" are neighbours in the same list, which is why NextLang leads
    // from one to the other.
    const std::pair<const char*, const char*> steps[] = {
        {"NextLang", "French"},
        {"NextLang", "German"},
        {"PreviousLang", "French"},
        {"PreviousLang", "English"},
        {"KeysLang", "keys"},
        {"NextLang", "base"},
        {"DoubleLengthLang", "double-length"},
        {"BaseLang", "base"},
    };
    for (const auto& [action, language] : steps) {
        Use(action);
        EXPECT_EQ(App().language().Value, language) << action;
    }
}

TEST_F(DebugOptionsTest, UnloadAndBelvexGiveAPlayableGameEveryTime) {
    StartWithPanel();
    std::map<std::string, double> leftOver;
    for (int round = 0; round < 4; ++round) {
        Use("Unload", 3);
        // The count is taken in the second round, after one full game, because things made at
        // first use and then kept would look like a leak in the first. The rounds after it must
        // match exactly.
        if (round == 1) leftOver = CountLivingThings();
        if (round > 1) {
            EXPECT_EQ(CountLivingThings(), leftOver);
        }

        Use("Belvex", 1.1f);
        Tap("PlayButton");
        StartLevel(0);
        PourIntoHole();
        ASSERT_TRUE(AdvanceUntil([] { return Game().isLevelComplete(); })) << round;
        // From another moment of the win each time.
        Advance(float(round));
    }
}

TEST_F(DebugOptionsTest, WithoutAGameItsOptionsLogOneLineAndDoNothing) {
    StartWithPanel();
    Use("Unload", 3);
    EXPECT_EQ(Number("Currency").Get(), 0);
    EXPECT_EQ(Number("Level").Get(), 0);

    // Taken with no game loaded; an option that does nothing must leave these counts as they are.
    const auto before = CountLivingThings();
    const auto expectOneLine = [&](std::string_view name, const std::function<void()>& use) {
        // Clearing the log first lets the check ask for exactly one line. The three frames
        // afterwards bring out a second line or a new object that comes late.
        Log().Clear();
        use();
        Step(3);
        EXPECT_THAT(Log().Lines(), ElementsAre(HasSubstr("Nothing was done"))) << name;
        EXPECT_EQ(CountLivingThings(), before) << name;
    };
    for (const char* name : {"Currency", "Level"}) expectOneLine(name, [&] { Number(name).Set(5); });
    for (const char* name :
         {"ResetCurrency", "AddCurrency", "PreviousLevel", "NextLevel", "LevelComplete", "LevelFail", "UnlockAllSkins",
          "LockAllSkins", "FillProgressionSkin", "StopCrashlyticsTester", "Unload", "Record"}) {
        // Unload is in this list too, as there is no game left to unload a second time.
        expectOneLine(name, [&] { Use(name); });
    }
}

TEST_F(DebugOptionsTest, AGameWhoseLevelsCannotBeReadHasNoLevelToDecide) {
    // This is not valid JSON, and it is in place before the start, so the game comes up without
    // levels.
    WriteAsset("Belvex/_names.json", "levels");
    ExpectError("_names.json");
    StartWithPanel();
    for (const char* name : {"LevelFail", "LevelComplete"}) Use(name);
    // Each of the two actions has to log its own refusal, and neither may save a completed level.
    EXPECT_THAT(Log().Lines(), Contains(HasSubstr("no game with levels")).Times(2));
    EXPECT_EQ(Saves().GetInt("Belvex.CompletedLevels"), 0);
}

TEST_F(DebugOptionsTest, ForcesTheConsentPopupOnTheNextStart) {
    StartWithPanel();
    Use("ForceGdprPopup");
    // The choice has to outlast the quit, since it takes effect at the next start.
    Quit();
    Launch();
    Await("GdprPopup");

    _panel = &AddDebugPanel();
    Use("RemoveForceGdprPopup");
    Restart();
    EXPECT_FALSE(App().isUserAffectedByGdpr());
}

TEST_F(DebugOptionsTest, EveryOptionBearsBeingUsedBeforeTheGameAndAfterIt) {
    ExpectError("Test exception");
    for (const bool unloaded : {false, true}) {
        // The number of groups is known once a panel exists, so the loop starts with one and
        // corrects the bound in its first pass. Each group gets a newly launched app, which keeps
        // it free of what the groups before it did.
        for (std::size_t group = 0, groups = 1; group < groups; ++group) {
            Quit();
            Launch();
            _panel = &AddDebugPanel();
            groups = _panel->Categories().size();
            // One round uses the options right after the launch, before the game is ready, and the
            // other once the game has been loaded and unloaded again.
            if (unloaded) {
                AdvanceUntilReady();
                Use("Unload");
            }
            for (const engine::DebugAction& action : _panel->Categories()[group].Actions) {
                action.Run();
                // Before the game is ready no frame runs between the actions, so that the start
                // does not move on and all of them meet the same early state.
                if (unloaded) Step();
            }
            // Whatever the actions did, the app must still be able to get ready.
            AdvanceUntilReady();
        }
    }
}

TEST_F(DebugOptionsTest, DeleteUserDataGivesANewPlayersStart) {
    Saves().SetInt("Belvex.CompletedLevels", 1);
    StartWithPanel();
    // Gives the player money on top of a completed level, so that there are two things to delete.
    Use("AddCurrency");
    Use("DeleteUserData");

    Quit();
    Play();
    EXPECT_EQ(Balance(), 0);
    // Three rings mean the first level; had the saved progress survived, the second would show
    // four.
    EXPECT_EQ(Rings().size(), 3u);
    PourIntoHole();
    AwaitPopup(kCompletePopup);
}

}  // namespace
}  // namespace halvane::test
