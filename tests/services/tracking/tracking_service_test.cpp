/*
 * Drives TrackingService from start-up to single events and reads the result back from the log
 * lines of the debug tracker. The fixture registers the start systems against one set of contexts,
 * and FinishStartUp raises the flag and runs the pipeline once. A test therefore puts consent
 * choices in place before or after that call, depending on whether they should count.
 */
#include "services/tracking/tracking_service.h"

#include <gmock/gmock.h>

#include "app/config/config_systems.h"
#include "sdk/outside_services.h"
#include "services/tracking/debug_tracker.h"
#include "services/tracking/tracking_start_systems.h"
#include "support/engine_harness.h"
#include "support/tracked_events.h"

namespace halvane {
namespace {

using testing::ElementsAre;

// Members are destroyed in reverse order, so the pipeline goes before the contexts its systems
// were given, and both go before the harness that holds the log.
struct TrackingTest : testing::Test {
    TrackingTest() {
        AddInitServiceConfigSystem(Pipeline, All);
        Pipeline.Add<InitTrackingSystem>(All);
        Pipeline.Add<TrackingConsentSystem>(All);
        Pipeline.Initialize();
    }

    void FinishStartUp() {
        All.app.areAllServicesInitialized(true);
        Pipeline.Execute();
    }
    static TrackingService& Tracking() { return TrackingService::Instance(); }
    std::vector<std::string> Events() { return test::TrackedEvents(Harness.Log()); }

    test::EngineHarness Harness;
    sdk::OutsideServices Outside{[] { return ""; }};
    Contexts All;
    ecs::Feature Pipeline{"Pipeline"};
};

TEST_F(TrackingTest, EventsPassOnlyAfterStartUpAndLaterChoicesWaitForTheNextRun) {
    // Sent before start-up has finished, so it is absent from the expected events.
    Tracking().TrackSessionStart();
    FinishStartUp();
    // The opt-out comes after consent was settled, and even another pass of the pipeline leaves
    // TrackRate passing.
    All.app.ReplaceGdprAnalytics(GdprStatus::OptOut);
    Pipeline.Execute();
    Tracking().TrackRate();
    EXPECT_THAT(Events(), ElementsAre("TrackRate"));
}

TEST_F(TrackingTest, NothingPassesAfterAnOptOut) {
    All.app.ReplaceGdprAnalytics(GdprStatus::OptOut);
    FinishStartUp();
    Tracking().TrackRate();
    EXPECT_THAT(Events(), ElementsAre());
}

TEST_F(TrackingTest, OnlyTheLevelEventsCountFromOne) {
    FinishStartUp();
    Tracking().TrackLevelStart(0, 0, false);
    // Level indices are raised by one, so 4 and 9 are logged as 5 and 10, while the 3 of the skin
    // and the 3 of the tutorial below stay as given.
    Tracking().TrackLevelFail(4, 9, true, {.Fails = 1, .Duration = 2.5f, .Retries = 3, .Hint = true});
    Tracking().TrackAllLevelsCompleted(4, false);
    Tracking().TrackSkinUnlocked("Ring", "Gold", 3);
    Tracking().TrackTutorialComplete(3);
    Tracking().TrackTrackingAuthorizationStatus(TrackingAuthorizationStatus::NotRequired);
    EXPECT_THAT(
        Events(),
        ElementsAre("TrackLevelStart(1, 1, False)",
                    "TrackLevelFail(5, 10, True, Fails: 1, Retries: 3, Time: 2.50s, Skipped: False, Hint: True)",
                    "TrackCompleteAllLevels(5, False)", "TrackSkinUnlocked(Ring, Gold, 3)", "TrackTutorialComplete : 3",
                    "TrackTrackingAuthorizationStatus: NotRequired"));
}

TEST_F(TrackingTest, AMilestoneComesBeforeItsInterstitial) {
    FinishStartUp();
    // The event counts the ad now being shown: a stored 9 is logged as 10 and brings a milestone,
    // 10 becomes 11 without one, and 99 becomes 100 with one.
    for (const int shown : {9, 10, 99}) {
        All.app.ReplaceTotalInterstitials(shown);
        Tracking().TrackInterstitialShow("end", "funnel", 0.01, "US", "network", "unit");
    }
    EXPECT_THAT(Events(), ElementsAre("TrackInterstitials10", "TrackInterstitialShow - trigger: end - total: 10",
                                      "TrackInterstitialShow - trigger: end - total: 11", "TrackInterstitials100",
                                      "TrackInterstitialShow - trigger: end - total: 100"));
}

TEST_F(TrackingTest, AFailingTrackerDoesNotKeepAnEventFromTheOthers) {
    struct Failing : ITracker {
        void TrackRate() override { throw std::runtime_error("no network"); }
    };
    TrackingService::Trackers trackers;
    // The failing tracker goes first, so an exception that ended the loop would keep the event
    // from the debug tracker.
    trackers.push_back(std::make_unique<Failing>());
    trackers.push_back(CreateDebugTracker(All));
    TrackingService tracking(All, std::move(trackers));
    tracking.SetGdprConsent(true);
    // Drops whatever the set-up logged, because the match below compares the whole log.
    Harness.Log().Clear();
    tracking.TrackRate();
    EXPECT_THAT(Harness.Log().Lines(),
                ElementsAre("[WARN]  TrackingService: no network", "[DEBUG] DebugTracker: TrackRate"));
    EXPECT_NO_THROW(tracking.GetTracker<Failing>());
    // Both trackers derive from ITracker, yet asking for the base is an error.
    EXPECT_THROW(tracking.GetTracker<ITracker>(), std::logic_error);
}

}  // namespace
}  // namespace halvane
