/*
 * Plays the game against a loopback server that stands in for the prediction service, and checks
 * when a request leaves, what it carries and what becomes of the answer. Interstitials trigger the
 * requests in most tests, while two tests send one directly to watch its callback. The fixture
 * points the configuration at the server before a test calls Start. Results are read back from the
 * server's list of requests and from the log.
 */
#include <gmock/gmock.h>

#include "services/ads/ad_service.h"
#include "services/privacy/privacy_service.h"
#include "support/ad_steps.h"
#include "support/app_test.h"
#include "support/loopback_server.h"
#include "support/tracked_events.h"
#include "support/web_steps.h"

namespace halvane::test {
namespace {

using namespace testing;
using namespace std::chrono_literals;
using engine::Json;

class LifetimeValueTest : public AppTest {
protected:
    // The server member is already built when this body runs, so its URL can be patched in. The
    // placeholder takes the version patched below it, which is why requests arrive at /v3/predict.
    LifetimeValueTest() {
        PatchConfig("App Config", "LtvPredictionUrlPattern", _server.Url("/v${api_version}/predict"));
        PatchConfig("App Config", "LtvPredictionApiVersion", "3");
        PatchConfig("App Config", "ConversionValueTimeWindow", 24);
    }

    // Each round closes its interstitial before the next one is forced, and the online steps give
    // the request and its answer time to pass.
    void ShowInterstitials(int count) {
        for (int shown = 0; shown < count; ++shown) {
            Advance(1);
            AdService::Instance().ForceShowInterstitial("test", {});
            CloseInterstitial(*this);
            StepOnline(*this, 2);
        }
    }

    std::vector<std::string> Reports() { return TrackedEvents(Log(), "TrackConversionValue"); }
    // Needs at least one request with a readable JSON body, as nothing here handles an empty list.
    Json LastRequest() const { return Json::Parse(_server.Requests().back().Body).value(); }

    // This answer has no model_version, so the reports show that field as empty. The extra member
    // x must not hinder the reading.
    LoopbackServer _server{{.Body = R"({"predictedLtv": 0.5, "conversionValue": 7, "segment": "high", "x": []})"}};
};

// Four interstitials before the restart and one after it make three requests. The first snapshot
// counts 1 and the last counts 5, of which 4 belong to the first session, so the counters outlast
// the restart too.
TEST_F(LifetimeValueTest, EverySecondInterstitialPostsASnapshotAndTheValueOutlastsARestart) {
    SetLocale("ja", "JP");
    Start();
    ShowInterstitials(4);
    Restart();
    EXPECT_FLOAT_EQ(static_cast<float>(App().ltv().Value), 0.04f);
    ShiftCalendar(1h);
    App().ReplaceGdprAnalytics(GdprStatus::OptOut);
    ShowInterstitials(1);

    const auto requests = _server.Requests();
    ASSERT_THAT(requests, AllOf(SizeIs(3), Each(FieldsAre("POST", "/v3/predict",
                                                          Contains(Pair("Content-Type", "application/json")), _))));
    // The comma after the 1 keeps the match from accepting 10 or more.
    EXPECT_THAT(requests[0].Body, AllOf(HasSubstr(R"("inters":1,)"), HasSubstr(R"("trackingLimited":true)")));

    const Json snapshot = LastRequest();
    // Joining the names in the order of iteration pins both the set of members and their order. A
    // new, renamed or moved member has to be entered here as well.
    std::string names;
    for (const auto& member : *snapshot.AsObject()) names += member.first + " ";
    EXPECT_EQ(names,
              "gameBundleId sessions idleCollects idleUpgrades inters intersFirstSession rewards rewardsFirstSession "
              "skinsUnlocked retries duration durationFirstSession levelStarts levelStartsFirstSession levelCompletes "
              "levelCompletesFirstSession maxLevel platform country notificationPermission trackingLimited "
              "firstOpenTime secondsSinceInstall userLtv ");
    for (const auto& [name, value] : Json::Object{{"gameBundleId", "com.halvane.belvex"},
                                                  {"inters", 5},
                                                  {"intersFirstSession", 4},
                                                  {"platform", "android"},
                                                  {"country", "JP"},
                                                  {"trackingLimited", false},
                                                  {"firstOpenTime", 1'800'000'000}}) {
        EXPECT_EQ(snapshot[name], value) << name;
    }
    // The shifted hour gives 3600 seconds, and the few seconds that the test itself plays must
    // stay below a minute.
    EXPECT_THAT(snapshot["secondsSinceInstall"].AsInteger(), Optional(AllOf(Gt(3600), Lt(3660))));
}

// The fixture sets a window of 24 hours. The first prediction comes a little after 23:54 and
// counts as early; six more minutes and the seconds played in between lead just past 24:00, so the
// second is late.
TEST_F(LifetimeValueTest, EveryPredictionIsReportedButOnlyAnEarlyOneReachesThePlatform) {
    Start();
    ShiftCalendar(23h + 54min);
    ShowInterstitials(2);
    ShiftCalendar(6min);
    ShowInterstitials(1);

    const auto prediction = HasSubstr("predicted_ltv: 0.5, conversion_value: 7, segment: high, model_version: ,");
    EXPECT_THAT(Reports(), ElementsAre(AllOf(StartsWith("TrackConversionValue, True"), prediction),
                                       AllOf(StartsWith("TrackConversionValue, False"), prediction)));
    // Both predictions carry a 7, yet the platform gets it once, for the early one.
    EXPECT_THAT(Log().Lines(), AllOf(Contains(EndsWith("UpdateConversionValue 0")).Times(1),
                                     Contains(EndsWith("UpdateConversionValue 7")).Times(1)));
}

TEST_F(LifetimeValueTest, AnAnswerThatCannotBeReadIsLoggedAndDropped) {
    Start();
    // The first two are no JSON, the third is JSON but no object, and the last is an object with
    // text where a number belongs.
    for (const char* rubbish : {"", "<html>", "[1]", R"({"conversionValue": "many"})"}) {
        _server.SetReply({.Body = rubbish});
        // Two interstitials make one request per round, so after clearing the log exactly one
        // warning must be found.
        Log().Clear();
        ShowInterstitials(2);
        EXPECT_THAT(Log().Lines(engine::LogLevel::Warn), ElementsAre(HasSubstr("The prediction"))) << rubbish;
        EXPECT_THAT(Reports(), IsEmpty());
    }
    EXPECT_THAT(_server.Requests(), SizeIs(4));
}

TEST_F(LifetimeValueTest, AFailedRequestIsRepeatedAfterThreeAndSixSecondsAndThenGivenUp) {
    // The queued reply answers the first attempt and breaks off; the later attempts get status
    // 500. Both kinds of failure thus lead to a repeat.
    _server.QueueReply({.Body = "{}", .DropsConnection = true});
    _server.SetReply({.Status = 500});
    Start();
    std::vector<bool> outcomes;
    PrivacyService::Instance().SendLtvPredictionRequest([&](const WebResponse& r) { outcomes.push_back(r.Success); });
    // The times add up to 2.8, 3.2, 8.8, 9.2 and 20.8 seconds, which puts the second attempt near
    // 3 and the third near 9. The callback is still silent at 20.8 and reports a single failure by
    // 21.8.
    for (const auto& [seconds, attempts] : {std::pair{2.8f, 1u}, {0.4f, 2u}, {5.6f, 2u}, {0.4f, 3u}, {11.6f, 3u}}) {
        AdvanceOnline(*this, seconds);
        EXPECT_EQ(_server.Requests().size(), attempts);
    }
    EXPECT_THAT(outcomes, IsEmpty());
    AdvanceOnline(*this, 1);
    EXPECT_THAT(outcomes, ElementsAre(false));
    EXPECT_THAT(_server.Requests(), SizeIs(3));
}

TEST_F(LifetimeValueTest, ASlowServerHoldsUpNeitherTheFramesNorTheQuit) {
    _server.Hold();
    Start();
    bool isAnswered = false;
    PrivacyService::Instance().SendLtvPredictionRequest([&](const WebResponse&) { isAnswered = true; });
    Advance(1);
    // The restart happens while the answer is still held back. The callback of the run that ended
    // must not fire once the server lets go.
    Restart();
    _server.Release();
    AdvanceOnline(*this, 1);
    EXPECT_FALSE(isAnswered);
}

}  // namespace
}  // namespace halvane::test
