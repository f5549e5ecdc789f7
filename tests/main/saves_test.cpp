// The whole app against its saves: a start that fails, and values that it never stored.
#include <climits>
#include <tuple>

#include "engine/storage/database.h"
#include "engine/storage/preference_file.h"
#include "meta/level/level_service.h"
#include "meta/level_end/level_end_fixture.h"
#include "services/privacy/consents.h"

namespace halvane::test {
namespace {

// Brings ads, skins and rewards within reach of a first level, so that one short session passes
// through them, and gives the tests direct access to the file of saves while the engine is down.
class SavesTest : public LevelEndFixture {
protected:
    SavesTest() {
        PatchConfig("Belvex Config", "StageCounts", engine::Json::Array{1});
        PatchConfig("Belvex SkinConfig", "MinLevelForProgressSkin", 0);
        PatchConfig("Belvex SkinConfig", "SkinUnlockLevel", 1);
        PatchConfig("Belvex LevelConfig", "MinLevelForAds", 0);
        PatchConfig("App Config", "AdFreeSeconds", 0);
        PatchConfig("App Config", "FirstAdFreeSeconds", 0);
        SetFrameRate(20);
    }

    // Reads the file itself rather than asking the app, so a test sees what has reached the disk.
    engine::StoredValues Stored() const { return engine::PreferenceFile::Read(_file); }

    // `value` is in SQL.
    void Plant(const std::vector<std::string>& keys, const std::string& value) {
        // The engine is down while the rows are changed, and the inner block closes the statement
        // and then the database before the engine opens the file again.
        StopEngine();
        {
            engine::Database database(_file, engine::Database::Access::Write);
            // Nothing of the earlier saves remains, so a test knows that a value comes from the
            // keys it planted. With no keys at all, the next start finds an empty table.
            database.Run("DELETE FROM preferences");
            // The key is bound but the value is pasted in as an expression, which lets a caller
            // plant a blob, a cast or 9e999, which SQLite reads as infinity. Text therefore has to
            // bring its own quotes.
            auto insert = database.Prepare(("INSERT OR REPLACE INTO preferences VALUES(?, " + value + ")").c_str());
            for (const std::string& key : keys) insert.Run({key});
        }
        RestartEngine();
    }

    // Through everything that reads or raises a stored value.
    void PlayASession() {
        Start();
        Advance(1.1f);
        TapAndWait("SkinButton");
        Tap("GetMoneyThroughAdsButton");
        WatchVideo(*this);
        for (int page = 0; page < 2; ++page) TapAndWait("NextPageButton");
        TapAndWait("BackButton");
        TapAndWait("PlayButton");
        TapAndWait("RestartButton");
        // Whether an ad comes may depend on the planted values, so the session accepts both cases.
        if (App().isShowingAd()) CloseInterstitial(*this);
        Advance(1.1f);
        // Taken before the win, for the comparison at the end. A count already at its maximum
        // cannot rise, so the end asks for no less than before, and for at least 1 where the count
        // began at 0.
        const int levels = LevelService::CompletedLevels();
        Settle();
        ASSERT_TRUE(AdvanceUntil([] { return Game().isLevelComplete(); }));
        // The popups after a win differ with the saves: either button may be missing, and one
        // click may bring up the next popup. Ten rounds are the limit, so a level that stays
        // complete fails the check below instead of looping forever.
        for (int round = 0; round < 10 && Game().isLevelComplete(); ++round) {
            Advance(2);
            if (App().isShowingAd()) CloseInterstitial(*this);
            for (const char* name : {"LoseSkinButton", "ContinueButton"}) {
                if (const engine::Node* button = FindShown(name)) Click(button->Position());
            }
        }
        EXPECT_FALSE(IsDecided());
        EXPECT_GE(LevelService::CompletedLevels(), std::max(levels, 1));
        EXPECT_GT(Balance(), 0);
        Quit();
    }

    // Set after the base class is built, which is what makes Engine() usable here, and kept as a
    // constant so that the path also serves while the engine is stopped.
    const std::filesystem::path _file = Engine().Settings().DataFolder / engine::Preferences::kFileName;
};

TEST_F(SavesTest, AStartThatAnyConfigStopsLeavesThemAlone) {
    Start();
    Quit();
    const engine::StoredValues before = Stored();
    for (const std::string name : {"App Config", "Belvex Config", "Belvex LevelConfig", "Belvex SkinsConfig"}) {
        const std::string file = "configs/" + name + ".json";
        // An opening brace alone is JSON cut short, so the start has to throw, and the message has
        // to name the file.
        WriteAsset(file, "{");
        EXPECT_THAT([&] { Start(); }, testing::ThrowsMessage<std::exception>(testing::HasSubstr(file)));
        ExpectError("failed: " + file);
        Crash();
        EXPECT_TRUE(Stored() == before) << name;
        // The broken file goes before the next round, so that each start is stopped by the config
        // named in that round.
        std::filesystem::remove(Folder().Path() / "assets" / file);
    }
}

TEST_F(SavesTest, AStartThatThePlayerTouchesOrQuitsIsSaved) {
    SetLocale("de", "DE");
    Launch();
    Advance(1);
    ASSERT_TRUE(IsShown("GdprPopup"));
    // Waiting at the popup stores nothing; the touch that follows, in a corner of the screen, is
    // enough to save the install.
    EXPECT_THAT(Stored(), testing::IsEmpty());
    Click({1, 1});
    EXPECT_TRUE(Stored().contains("Halvane.App.Install"));

    // Empties the saves, so that the second half cannot pass on the key that the first half
    // stored. This time there is no touch, only a quit.
    Plant({}, "0");
    Launch();
    Quit();
    EXPECT_TRUE(Stored().contains("Halvane.App.Install"));
}

TEST_F(SavesTest, ANumberThatIsNoAnswerIsNoConsent) {
    SetLocale("de", "DE");
    Saves().SetInt("Halvane.Gdpr.Consent.Age", 1);
    // Both 3 and -1 are nonzero, so reading them as plain truth values would grant a consent that
    // nobody gave.
    Saves().SetInt("Halvane.Gdpr.Consent.Analytics", 3);
    Saves().SetInt("Halvane.Gdpr.Consent.Advertising", -1);
    Start();
    EXPECT_FALSE(HasAnalyticsConsent(App()));
    EXPECT_FALSE(HasAdvertisingConsent(App()));
}

// A flag is true only when it is 1, so beyond the range it is false rather than its default.
TEST_F(SavesTest, NumbersBeyondTheRangeOfIntAreClamped) {
    // The stored text, then the levels and the coins expected from it. Dropping the high bits
    // instead of clamping would turn 2147483648 into the lowest int, 99999999999 into a believable
    // 1215752191, and -2147483649 into the highest int.
    const std::tuple<const char*, int, int> cases[] = {
        {"2147483648", kMaxLevel, INT_MAX}, {"99999999999", kMaxLevel, INT_MAX}, {"-2147483649", 0, 0}};
    Start();
    Quit();
    for (const auto& [value, levels, coins] : cases) {
        Plant({"Belvex.CompletedLevels", "Game.Currency", "Halvane.Vibration.Enabled"}, value);
        Start();
        EXPECT_EQ(LevelService::CompletedLevels(), levels) << value;
        EXPECT_EQ(Balance(), coins) << value;
        EXPECT_FALSE(App().isVibrationEnabled()) << value;
        Quit();
        // As an older version stored them, before they are moved to the game's own keys.
        Plant({"Game.CompletedLevels"}, value);
        // The planting removed the current key, so this count can come only from the old one.
        Start();
        EXPECT_EQ(LevelService::CompletedLevels(), levels) << value;
        Quit();
        // A win that a kill left unpaid.
        Plant({"Game.Currency.UnpaidWin"}, value);
        Start();
        EXPECT_EQ(Balance(), coins) << value;
        Quit();
    }
}

TEST_F(SavesTest, TheGameIsPlayedOnWhateverEveryKeyHolds) {
    // Those that a session leaves behind are added, so a new key is covered by itself.
    std::vector<std::string> keys = {
        "Belvex.Skin.Owed", "Belvex.Skin.Unlockable", "Belvex.Skin.Progress.PreviousSkin", "Game.Currency.UnpaidWin",
        "Game.Currency.Uncollected", "Game.Level.Hint", "TutorialComplete", "HighestLevel",
        "Halvane.Ads.AreAdsDisabled", "Halvane.Audio.Muted", "Halvane.AppRating.IsAppRated",
        "Halvane.Device.Identifier", "Halvane.Device.AdvertisingIdentifier", "Halvane.Locale.Region",
        "Halvane.Localization.Language", "Halvane.Notification.Permission", "Halvane.RemoteConfig.Active",
        "Halvane.RemoteConfig.FetchTime", "Halvane.RemoteConfig.Fetched", "Halvane.RemoteConfig.Source",
        "Cheats.Gdpr.ForceGdprPopup",
        // Of older versions.
        "Halvane.Gdpr.Consent", "Game.CompletedLevels", "Game.HighestLevel", "Game.Skin.Unlockable",
        "Game.Skin.Unlocked", "Game.Skin.Seen", "Game.Skin.Progress", "Game.Skin.Progress.PreviousSkin",
        "Game.Skin.Progress.CurrentSkin", "Game.Skin.Selected.Ring", "Game.Skin.PreviousSelected.Ring"};
    // A session on ordinary saves, played to learn which keys it leaves. A key that is also in the
    // list above is planted twice, which the insert accepts.
    PlayASession();
    for (const auto& [key, value] : Stored()) keys.push_back(key);

    // Integers at and beyond the limits of int, reals, a blob, text and JSON with odd fields, each
    // planted under all keys at once. 3e38 still fits a float, but twice that does not.
    for (const char* value :
         {"-1", "2147483647", "-2147483648", "9223372036854775807", "3e38", "-3e38", "9e999", "x'00ff'", "''",
          "CAST(x'2cff002c7b307d' AS TEXT)", "'3155378975999999999'", "'-9223372036854775808'",
          R"('{"Level": 0, "Data": {"Fails": 2147483647, "Retries": 2147483647, "Duration": 3e38}}')",
          R"('{"Level": -1, "Data": [null]}')"}) {
        // The checks inside the session don't print the planted value, so the trace adds it to
        // their failures.
        SCOPED_TRACE(value);
        Plant(keys, value);
        EXPECT_NO_THROW(PlayASession());
        // No count has gone over the top and come back from below.
        if (value == std::to_string(INT_MAX)) {
            for (const auto& [key, stored] : Stored()) {
                // Texts and reals are passed over, as only integers can show a wrapped count: one
                // more than 2147483647 would come back as -2147483648.
                const auto* count = std::get_if<std::int64_t>(&stored);
                EXPECT_TRUE(!count || *count >= 0) << key;
            }
        }
    }
}

}  // namespace
}  // namespace halvane::test
