// The start of the outside services: its order, the consents that it passes on, and what happens when it goes wrong.
#include <gmock/gmock.h>

#include "engine/platform/device.h"
#include "engine/scene/scene.h"
#include "sdk/analytics_suite/local_analytics_suite.h"
#include "sdk/attribution/local_attribution_sdk.h"
#include "sdk/outside_services.h"
#include "services/analytics_suite/crashlytics_tester.h"
#include "services/tracking/tracking_service.h"
#include "support/app_test.h"
#include "support/journal_reader.h"

namespace halvane::test {
namespace {

using namespace testing;
using Lines = JournalReader::Lines;

class ServicesStartTest : public AppTest {
protected:
    // The consents are set between Launch and the frames that start the services, so that each
    // service starts with them. Setting them after Start would test a change of consent instead.
    void StartWith(GdprStatus analytics, GdprStatus advertising) {
        Launch();
        App().ReplaceGdprAnalytics(analytics);
        App().ReplaceGdprAdvertising(advertising);
        AdvanceUntilReady();
    }

    JournalReader _journal{*this};
};

// Lets a test speak for the suite's servers.
struct ScriptedSuite : sdk::LocalAnalyticsSuite {
    using LocalAnalyticsSuite::LocalAnalyticsSuite;

    // Answers within the call and with whatever Status holds at that moment, so a test can change
    // the result between two requests. Checks counts how often the suite was really asked.
    void CheckAndFixDependencies(std::function<void(sdk::DependencyStatus)> onChecked) override {
        ++Checks;
        onChecked(Status);
    }
    // Keeps the callback so that a test can deliver a message itself, from any thread.
    void SubscribeToMessages(std::function<void(const MessageData&)> onMessage) override { Push = onMessage; }

    // Works only after Use was passed to UseServices and the app was launched. With any other
    // suite the cast to a reference throws.
    static ScriptedSuite& Current() { return dynamic_cast<ScriptedSuite&>(Instance()); }
    static void Use(sdk::OutsideServices& services) {
        services.Suite = std::make_unique<ScriptedSuite>(services.Answers);
    }

    sdk::DependencyStatus Status = sdk::DependencyStatus::Available;
    int Checks = 0;
    std::function<void(const MessageData&)> Push;
};

TEST_F(ServicesStartTest, TheGameIsReachedInTheSameFewFramesEveryTime) {
    // A set keeps equal numbers once, so the single element expected below means that all five
    // runs took the same number of frames. The bound of 100 ends a run that never arrives.
    std::set<int> counts;
    for (int run = 0; run < 5; ++run) {
        Launch();
        int frames = 0;
        for (; !App().isActiveGame() && frames < 100; ++frames) Step();
        counts.insert(frames);
    }
    EXPECT_THAT(counts, ElementsAre(Le(8)));
}

TEST_F(ServicesStartTest, EachServiceLearnsWhoAndWhatIsPlaying) {
    // The two consents differ, so a service that follows the wrong one shows up in the settings
    // below.
    StartWith(GdprStatus::OptIn, GdprStatus::OptOut);
    // Changes after the start have to be passed on too, which is why the journal holds "noads"
    // both as false and as true.
    App().areAdsDisabled(true);
    Step();
    TrackingService::Instance().TrackDeeplinkOpen("x");

    const engine::Device& device = engine::Device::Instance();
    const std::string id = device.UniqueIdentifier();
    EXPECT_THAT(
        _journal.Take(),
        IsSupersetOf(Lines{
            R"(attribution settings {"environment":"Production","delay_start":10.0,"third_party_sharing":false})",
            R"(engine settings {"device_statistics":true,"limit_user_tracking":false,"performance_reporting":true})",
            fmt::format(R"(suite user_id {{"id":"{}"}})", id),
            fmt::format(R"(suite user_property {{"device_ram":"{}"}})", device.Info().MemoryMegabytes),
            fmt::format(R"(suite user_property {{"ad_id":"{}"}})", id),
            fmt::format(R"(ads user_id {{"id":"{}"}})", id),
            R"(suite user_property {"noads":"false"})",
            R"(suite user_property {"noads":"true"})",
            R"(suite user_property {"total_coins_spent":"0"})",
            R"(attribution deeplink_open {"id":"x","game":"Belvex"})",
        }));
}

TEST_F(ServicesStartTest, AnOptOutKeepsTheJournalEmptyFromTheNextStartOn) {
    StartWith(GdprStatus::OptIn, GdprStatus::OptIn);
    // The change does not silence the running session: the rating after it is still recorded. It
    // takes effect with the next start.
    App().ReplaceGdprAnalytics(GdprStatus::OptOut);
    Step();
    TrackingService::Instance().TrackRate();
    EXPECT_THAT(_journal.Take(), Contains("social rate {}"));
    Quit();
    // Throws away what the first run wrote up to its end, or the empty journal expected below
    // could not be told from leftovers.
    _journal.Take();

    StartWith(GdprStatus::OptOut, GdprStatus::OptIn);
    // Playing, rating and reporting an error would each be a reason to write. Quitting before the
    // journal is read brings out anything still held back until the end.
    Advance(1.1f);
    Tap("PlayButton");
    TrackingService::Instance().TrackRate();
    sdk::IAnalyticsSuite::Instance().RecordNonFatalError("error");
    Advance(2);
    Quit();
    EXPECT_EQ(_journal.Take(), Lines{});
}

TEST_F(ServicesStartTest, KeysAndSecretsReachNeitherTheLogNorTheJournal) {
    // The texts and the numbers share the same digits, so one search finds a key in either form.
    // The verbose level lets the attribution service log as much as it can.
    for (const char* key : {"AdjustAppToken", "MaxSdkKey"}) PatchConfig("Service Config", key, "key-987654321");
    for (const char* part : {"Id", "Info1", "Info2", "Info3", "Info4"}) {
        PatchConfig("Service Config", std::string("AdjustSecret") + part, 987654321);
    }
    PatchConfig("Service Config", "AdjustLogLevel", "Verbose");
    Start();
    EXPECT_THAT(Log().Lines(), Each(Not(HasSubstr("987654321"))));
    EXPECT_THAT(_journal.Take(), Each(Not(HasSubstr("987654321"))));
}

TEST_F(ServicesStartTest, TheDeviceIdIsAskedForEverySecondUntilThereIsOne) {
    struct SlowAttribution : sdk::LocalAttributionSdk {
        // Has no id for the first two polls, and the number in a later one tells which poll it
        // came from.
        std::string DeviceId() override { return ++Polls < 3 ? "" : "late-" + std::to_string(Polls); }
        int Polls = 0;
    };
    UseServices([](sdk::OutsideServices& services) { services.Attribution = std::make_unique<SlowAttribution>(); });
    Start();
    Advance(1.5f);
    EXPECT_FALSE(App().hasAdId());
    // 4.5 seconds in all leave time for more than three polls. The id is still "late-3", so the
    // asking stops with the first answer.
    Advance(3);
    EXPECT_EQ(App().adId().Value, "late-3");
    EXPECT_THAT(_journal.Take(), Contains(R"(suite user_property {"ad_id":"late-3"})"));
}

TEST_F(ServicesStartTest, TheGameStartsWithoutTheSuiteAndALaterRequestChecksAgain) {
    ExpectError("Could not resolve all Firebase dependencies: Outdated");
    ExpectError("Could not initialize Firebase Remote Config due to failed Firebase initialization");
    ExpectError("Could not initialize Firebase Module due to failed Firebase initialization");
    // The suite has to exist before its status can be changed, and the status has to be bad before
    // the services ask for it. Hence Launch, then Outdated, then the frames up to the game.
    UseServices(ScriptedSuite::Use);
    Launch();
    ScriptedSuite& suite = ScriptedSuite::Current();
    suite.Status = sdk::DependencyStatus::Outdated;
    AdvanceUntilReady();
    EXPECT_TRUE(Config().GetGroup(ConfigMatcher::IRemoteConfig()).IsEmpty());

    suite.Status = sdk::DependencyStatus::Available;
    std::vector<bool> answers;
    // Four requests in two rounds, and half of them have no callback, which is allowed. The first
    // finds the suite available and the other three use that result, so one check joins the two
    // from the start.
    for (int request = 0; request < 2; ++request) {
        App().CreateEntity().AddInitializeFirebase([&](bool ready) { answers.push_back(ready); });
        App().CreateEntity().AddInitializeFirebase(nullptr);
        Step();
    }
    EXPECT_THAT(answers, ElementsAre(true, true));
    EXPECT_EQ(suite.Checks, 3) << "the two that failed, and none after the one that succeeded";
    // Answered requests do not stay behind as entities.
    EXPECT_TRUE(App().GetGroup(AppMatcher::InitializeFirebase()).IsEmpty());
}

TEST_F(ServicesStartTest, TheTokenAndPushMessagesArriveOnceTheGameIsReady) {
    UseServices(ScriptedSuite::Use);
    Start();
    // The message comes from another thread, as it may from a real suite, and the thread has ended
    // before the frame in which the game takes the message up.
    std::jthread([push = ScriptedSuite::Current().Push] { push({{"id", "m1"}}); }).join();
    Step();
    EXPECT_TRUE(App().hasFirebaseMessagingToken());
    EXPECT_THAT(_journal.Take(), Contains(R"(suite notification_open {"id":"m1","version":1})"));
}

TEST_F(ServicesStartTest, TheCrashTesterReportsAtOnceAndThenEvery121Frames) {
    ExpectError("Test exception - please ignore");
    Start();
    engine::Scene::Instance().CreateNode("CrashlyticsTester").Add<CrashlyticsTester>();
    // The reports fall on frames 1 and 122, with 120 quiet frames between them. Take empties the
    // journal, so each round counts only its own.
    for (const auto& [frames, reports] : {std::pair{1, 1u}, {120, 0u}, {1, 1u}}) {
        Step(frames);
        EXPECT_EQ(_journal.Take("suite non_fatal_error").size(), reports);
    }
}

}  // namespace
}  // namespace halvane::test
