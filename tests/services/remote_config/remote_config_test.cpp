// Remote configuration from a real server on loopback.
#include <climits>
#include <string>
#include <tuple>

#include "app/config/app_config.h"
#include "app/config/currency_config.h"
#include "games/belvex/belvex_fixture.h"
#include "services/remote_config/remote_config_start_system.h"
#include "support/ad_steps.h"
#include "support/loopback_server.h"
#include "support/web_steps.h"

namespace halvane::test {
namespace {

using namespace std::chrono_literals;
using namespace testing;

constexpr char kMissingKey[] = "could not be loaded from Firebase";

class RemoteFetchTest : public BelvexFixture {
protected:
    // The patched 300 marks a start on which no document sets the value. The tests serve 45 to 48,
    // so the number read back tells which document, if any, is in force.
    RemoteFetchTest() {
        PatchConfig("App Config", "AdFreeSeconds", 300);
        UseAddress(_server.Url("/config"));
    }

    void UseAddress(const std::string& url) { PatchConfig("Service Config", "RemoteConfigUrl", url); }
    void Serve(const std::string& body, int status = 200) {
        _server.SetReply({.Status = status, .Body = body, .Headers = {}});
    }

    // Quits first, so that a test can call this repeatedly and have each new start meet the server
    // reply, the address and the calendar set just before.
    void StartOnline() {
        Quit();
        Launch();
        ASSERT_TRUE(AdvanceOnlineUntil(*this, [] { return App().isGameReady(); }));
    }

    void PlayOnline() {
        StartOnline();
        Advance(1.2f);
        Tap("PlayButton");
        Advance(0.6f);
    }

    void Win() {
        for (GameEntity& ring : Rings()) ring.isBelvexSolved(true);
        Advance(4);
    }

    static int AdFreeSeconds() { return Config().app().AdFreeSeconds; }

    LoopbackServer _server;
};

TEST_F(RemoteFetchTest, TheGameObeysANewAdIntervalAndANewReward) {
    ExpectError(kMissingKey);
    Serve(R"({"App.FirstAdFreeSeconds": 20, "App.AdFreeSeconds": 20, "Currency.CurrencyMultiplier": 7,
              "Currency.CurrencyMultiplierLevelStart": 1, "Currency.CurrencyMultiplierLevelInterval": 1})");
    PatchConfig("Belvex LevelConfig", "MinLevelForAds", 0);
    for (const char* field : {"CurrencyFromLevelCompleteMin", "CurrencyFromLevelCompleteMax"}) {
        PatchConfig("Belvex CurrencyConfig", field, 10);
    }
    PlayOnline();
    Win();
    Tap("ContinueButton");
    // The first win comes about 5.8 seconds into play (1.2 + 0.6 + 4), inside the 20 ad-free
    // seconds, so its ContinueButton brings no ad. This wait carries the second win past the
    // interval.
    Advance(20);
    EXPECT_EQ(App().totalInterstitials().Value, 0);
    Win();
    Tap("ContinueButton");
    CloseInterstitial(*this);
    EXPECT_EQ(App().totalInterstitials().Value, 1);

    Advance(1.1f);
    Win();
    Tap("BonusButton");
    WatchVideo(*this);
    Advance(1);
    // Two plain wins pay 10 each, and the third is multiplied by 7 after the video: 10 + 10 + 70 =
    // 90.
    EXPECT_EQ(Game().currency().Value, 10 + 10 + 7 * 10);
}

TEST_F(RemoteFetchTest, TheDocumentIsKeptUntilItExpires) {
    ExpectError(kMissingKey);
    Serve(R"({"App.AdFreeSeconds": 45})");
    StartOnline();
    Serve(R"({"App.AdFreeSeconds": 46})");
    // At 11 hours the kept document still serves and no second request is made. Two hours later,
    // at 13, it has expired and 46 is fetched.
    ShiftCalendar(11h);
    StartOnline();
    EXPECT_EQ(AdFreeSeconds(), 45);
    EXPECT_EQ(_server.Requests().size(), 1u);

    ShiftCalendar(2h);
    StartOnline();
    EXPECT_EQ(AdFreeSeconds(), 46);

    Serve(R"({"App.AdFreeSeconds": 47})");
    // The last fetch now lies a day in the future, so its age is negative. A plain check for
    // "younger than the limit" would keep 46 for a long time.
    ShiftCalendar(-24h);
    StartOnline();
    EXPECT_EQ(AdFreeSeconds(), 47) << "a calendar that was set back must not keep the old one";

    Serve(R"({"App.AdFreeSeconds": 48})");
    // An allowed age of zero makes even a fresh document count as expired, and the new value
    // reaches the running game without another start.
    InitializeFirebaseRemoteConfigSystem::FetchConfigs(0s);
    StepOnline(*this);
    EXPECT_EQ(AdFreeSeconds(), 48);

    UseAddress("");
    StartOnline();
    EXPECT_EQ(AdFreeSeconds(), 300) << "the document went with its address";
}

TEST_F(RemoteFetchTest, AFailedFetchLeavesTheLastGoodDocumentInForce) {
    ExpectError(kMissingKey);
    Serve(R"({"App.AdFreeSeconds": 45, "Currency.CurrencyMultiplier": 7})");
    StartOnline();
    // One shift is enough for all the cases: a failed fetch does not renew the age of the kept
    // document, so each later start asks the server again.
    ShiftCalendar(24h);
    // Body, status and the words expected in the log. A bad status has no words of its own here,
    // so only the common prefix is checked. In the last case the JSON text is 25 characters long,
    // which puts the NUL at offset 25.
    const std::tuple<std::string, int, std::string> cases[] = {
        {"{}", 500, ""},
        {"<html>", 200, "The answer is not JSON: parse error at line 1, column"},
        {"[1]", 200, "The answer is not a JSON object"},
        {R"({"App.Ad)", 200, "The answer is not JSON: parse error at line 1, column"},
        {std::string(R"({"App.AdFreeSeconds": 46})") + '\0' + "x", 200,
         "The answer is not JSON: it holds a NUL byte, at offset 25"},
    };
    for (const auto& [body, status, words] : cases) {
        SCOPED_TRACE(body);
        Serve(body, status);
        Log().Clear();
        StartOnline();
        EXPECT_THAT(Log().Lines(), Contains(HasSubstr("Could not fetch remote config: " + words)));
        EXPECT_EQ(AdFreeSeconds(), 45);
        EXPECT_EQ(Config().currency().CurrencyMultiplier, 7);
    }
}

TEST_F(RemoteFetchTest, TheDefaultDocumentCountsOnlyAfterASuccessfulFetchOfNothing) {
    ExpectError(kMissingKey);
    WriteAsset("text/RemoteConfig.txt", R"({"App.AdFreeSeconds": 45})");
    // A failed fetch is not a fetch of nothing: with a dead address the asset is ignored and 300
    // stays. An empty address succeeds with no document, and then the asset's 45 applies.
    UseAddress(LoopbackServer::DeadUrl());
    StartOnline();
    EXPECT_EQ(AdFreeSeconds(), 300);

    UseAddress("");
    StartOnline();
    EXPECT_EQ(AdFreeSeconds(), 45);

    // Valid JSON that is not an object is dropped whole, which leaves a null document and the
    // patched 300.
    WriteAsset("text/RemoteConfig.txt", "[45]");
    StartOnline();
    EXPECT_EQ(Config().remoteConfig().Value, nullptr);
    EXPECT_EQ(AdFreeSeconds(), 300);
}

TEST_F(RemoteFetchTest, NothingIsFetchedOrRegisteredWhenItIsSwitchedOff) {
    PatchConfig("App Config", "UseRemoteConfig", false);
    StartOnline();
    EXPECT_TRUE(_server.Requests().empty());
    EXPECT_TRUE(Config().GetGroup(ConfigMatcher::IRemoteConfig()).IsEmpty());
}

using LongRemoteFetchTest = RemoteFetchTest;

TEST_F(LongRemoteFetchTest, ASilentServerOnlyDelaysTheStart) {
    _server.Hold();
    StartOnline();
    EXPECT_THAT(Log().Lines(), Contains(HasSubstr("Remote Config initialized (Fetched: False)")));
    _server.Release();
}

TEST_F(LongRemoteFetchTest, TheGamePlaysOnWithAbsurdNumbers) {
    ExpectError(kMissingKey);
    // Starting from 1000 makes a negative reward visible as a balance below that.
    Saves().SetInt("Game.Currency", 1000);
    for (const int value : {0, -1, INT_MIN, INT_MAX}) {
        SCOPED_TRACE(value);
        engine::Json document;
        for (const char* key :
             {"App.FirstAdFreeSeconds", "App.AdFreeSeconds", "App.AdFreeSkips", "App.ConversionValueTimeWindow",
              "Currency.CurrencyMultiplier", "Currency.CurrencyMultiplierLevelStart",
              "Currency.CurrencyMultiplierLevelInterval", "Level.RatePopupLevelStart", "Level.RatePopupLevelInterval",
              "Skin.AdReward", "Skin.BaseThemeCost", "Skin.ThemeCostIncrease", "Skin.SkinUnlockLevel",
              "Skin.MinLevelForProgressSkin", "Skin.MinProgress", "Skin.MaxProgress"}) {
            document.Set(key, value);
        }
        Serve(document.Write());
        // Without the shift the document of the previous pass would still be fresh, and the new
        // value would never be fetched.
        ShiftCalendar(24h);
        PlayOnline();
        ASSERT_EQ(AdFreeSeconds(), value);

        StartLevel(9);
        Win();
        EXPECT_TRUE(Game().isLevelComplete());
        EXPECT_GE(Game().currency().Value, 1000);
    }
}

}  // namespace
}  // namespace halvane::test
