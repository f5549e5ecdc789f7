/*
 * Plays the real Belvex game and checks which analytics events its tracking systems send for
 * screens, skins, statuses and links. Events are read either from the debug tracker's log lines or
 * from the journal. Both readers are emptied between steps, so each expectation covers only what
 * happened since the last one.
 */
#include "services/tracking/tracking_systems.h"

#include "games/belvex/belvex_fixture.h"
#include "meta/skins/skin_service.h"
#include "support/journal_reader.h"
#include "support/tracked_events.h"
#include "ui/views/view_factories.h"

namespace halvane::test {
namespace {

using Lines = JournalReader::Lines;

class TrackingSystemsTest : public BelvexFixture {
protected:
    // Clears the whole log, not just the lines with the prefix, so events of other kinds from the
    // same stretch are gone for later calls.
    Lines TakeTracked(std::string_view prefix) {
        Lines events = TrackedEvents(Log(), prefix);
        Log().Clear();
        return events;
    }

    static void Select(const std::string& id) {
        SkinService::SelectSkin(*Game().GetEntityWithSkinId(id)->skinData().Value);
    }

    JournalReader _journal{*this};
};

TEST_F(TrackingSystemsTest, TheScreenIsTheAdOrTheTopModalOrTheGame) {
    Play();
    Log().Clear();
    const auto expectScreen = [this](const std::string& name) {
        Step(3);
        // The comparison is with exactly one line, so a screen reported twice fails as much as one
        // not reported.
        EXPECT_EQ(TakeTracked("TrackScreen"), Lines{"TrackScreen Game: Belvex Screen: " + name});
    };

    const ecs::EntityRef<GameEntity> popup = CreateAppPopup(Game(), "AppRatingPopup");
    expectScreen("apprating");
    App().isShowingAd(true);
    expectScreen("ad");
    App().isShowingAd(false);
    expectScreen("apprating");
    popup->isDestroyed(true);
    expectScreen("game");

    // The ad starts and the modal history is emptied before the same frames, and still a single
    // report, of the ad, is expected.
    App().isShowingAd(true);
    Game().ReplaceModalHistory({});
    expectScreen("ad");
}

TEST_F(TrackingSystemsTest, ASelectionIsReportedOnceOnRequestOrAtTheNextStart) {
    Start();
    EXPECT_EQ(TakeTracked("TrackSkin"), Lines{}) << "neither the default skin's unlocking nor its selection";
    for (const char* id : {"Chrome", "Nut"}) Game().GetEntityWithSkinId(id)->isSkinUnlocked(true);

    Select("Chrome");
    // The second request finds the selection already reported and adds no line, but it is used up
    // like the first.
    for (int request = 0; request < 2; ++request) {
        Game().CreateEntity().isSkinChangedTrackRequest(true);
        Step(2);
    }
    EXPECT_EQ(TakeTracked("TrackSkinSelected"), Lines{"TrackSkinSelected(Ring, Chrome, 0)"});
    EXPECT_TRUE(Game().GetGroup(GameMatcher::SkinChangedTrackRequest()).IsEmpty());

    Select("Nut");
    // No request is made for this selection, so the first restart reports it. The second shows
    // that it is not reported again, as the log is read only after both.
    Restart();
    Restart();
    EXPECT_EQ(TakeTracked("TrackSkin"), Lines{"TrackSkinSelected(Ring, Nut, 0)"});
}

TEST_F(TrackingSystemsTest, StatusesAreReportedFromTheStartOfTheServicesOn) {
    // Launch runs no frame, so the Execute before AdvanceUntilReady comes ahead of the services'
    // start. The feature belongs to the test and is run by hand.
    Launch();
    ecs::Feature feature;
    AddTrackingAuthorizationStatusSystem(feature, AllContexts());
    AddTrackTrackingAuthorizationStatusSystem(feature, AllContexts());
    feature.Initialize();
    Platform().Network = NetworkReachability::NotReachable;
    feature.Execute();
    AdvanceUntilReady();
    // Discards everything journaled so far, so the authorization status must come from the next
    // Execute.
    _journal.Take();

    feature.Execute();
    Platform().Network = NetworkReachability::ReachableViaLocalAreaNetwork;
    Step(3);
    Platform().Network = NetworkReachability::ReachableViaCarrierDataNetwork;
    Step(3);
    EXPECT_EQ(_journal.Take(), (Lines{R"(suite user_property {"tracking_auth_status":"Authorized"})",
                                      R"(suite user_property {"network_status":"wifi"})",
                                      R"(suite user_property {"network_status":"data"})"}));
}

TEST_F(TrackingSystemsTest, ALinkIsReportedAsANotificationEvenWhenItRepeatsAKey) {
    for (const auto& [link, id] : {std::pair{"belvex://open?id=abc&x=1", "abc"}, {"belvex://open?id=a&id=b", ""}}) {
        // The links are handed over when an engine is made, so they must be set before Start. The
        // second one repeats its key and yields an empty id, yet the notification is still sent.
        SetLinks({link});
        Start();
        Step(2);
        EXPECT_EQ(_journal.Take("social notification_open"),
                  Lines{fmt::format(R"(social notification_open {{"id":"{}"}})", id)});
    }
}

}  // namespace
}  // namespace halvane::test
