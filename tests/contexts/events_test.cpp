// The generated event and cleanup systems.
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "contexts/contexts.h"

namespace halvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using Log = std::vector<std::string>;

// Notes each call under its name, after running its `During` function.
struct View : IAnyLevelHintListener,
              IAnyLevelHintRemovedListener,
              IAnySkinCostListener,
              ITopModalListener,
              ITopModalRemovedListener,
              IGameDestroyedListener {
    View(Log& log, std::string name) : Calls(log), Name(std::move(name)) {}

    void OnAnyLevelHint(GameEntity&, int value) override { Note(fmt::format("hint {}", value)); }
    void OnAnyLevelHintRemoved(GameEntity& entity) override { Note("no hint " + entity.ToString()); }
    void OnTopModal(GameEntity&) override { Note("top"); }
    void OnTopModalRemoved(GameEntity&) override { Note("not top"); }
    void OnDestroyed(GameEntity&) override { Note("destroyed"); }
    void OnAnySkinCost(GameEntity&, const std::string& type, int value) override {
        // During is emptied before it is called, so it runs once, and a nested run of the events
        // that reaches this view again does not repeat it.
        if (During) std::exchange(During, {})();
        // The note comes after During, so calls from a nested run are logged first. It also reads
        // type and value late, so both must stay valid even if During replaced the component.
        Note(fmt::format("{} {}", type, value));
    }

    void Note(const std::string& call) { Calls.push_back(Name + ": " + call); }

    Log& Calls;
    std::string Name;
    std::function<void()> During;
};

std::vector<std::string> Names(const ecs::Feature& feature) {
    std::vector<std::string> names;
    for (const ecs::System* system : feature.Members()) names.push_back(system->Name());
    return names;
}

class EventsTest : public testing::Test {
protected:
    // One frame as a game would run it: events first, then cleanup, so listeners still see
    // entities that cleanup is about to destroy. The log is emptied on return, so each expectation
    // covers one frame. If a listener throws, cleanup is skipped.
    Log Frame() {
        events.Execute();
        cleanup.Cleanup();
        return std::exchange(log, {});
    }

    Contexts contexts;
    GameContext& game = contexts.game;
    // The event systems must exist before a test changes anything, because they collect changes
    // from their construction onwards.
    GameEventSystems events{contexts};
    GameCleanupSystems cleanup{contexts};
    // This entity takes creation index 0, so the first one that a test makes is Entity_1.
    GameEntity& listeners = game.CreateEntity();
    // The views keep a reference to the log, so it is declared before them and outlives them.
    Log log;
    View a{log, "a"};
    View b{log, "b"};
};

TEST_F(EventsTest, AnAnyEventReportsTheLastValueOnceAndRemovalOnlyWhenItLasts) {
    game.SetLevelHint(1);
    // Both changes fall into one frame, so the listener hears 2 once and never 1. It was also
    // registered after them, which is early enough, as listeners are looked up when the events
    // run.
    game.ReplaceLevelHint(2);
    listeners.AddAnyLevelHintListener(a);
    listeners.AddAnyLevelHintRemovedListener(a);
    EXPECT_THAT(Frame(), ElementsAre("a: hint 2"));
    EXPECT_THAT(Frame(), IsEmpty());

    // Replacing a value with an equal one still counts as a change.
    game.ReplaceLevelHint(2);
    EXPECT_THAT(Frame(), ElementsAre("a: hint 2"));

    // Removal through the context destroys Entity_1, and the next call makes another holder. The
    // removal is therefore still true for the old entity when the events run, and it is reported
    // with its empty component list after the new hint.
    game.RemoveLevelHint();
    game.SetLevelHint(3);
    EXPECT_THAT(Frame(), ElementsAre("a: hint 3", "a: no hint Entity_1()"));
}

TEST_F(EventsTest, ASelfEventReachesOnlyItsOwnEntityAndDestroyedComesLast) {
    GameEntity& popup = game.CreateEntity();
    // Both entities get the same kinds of listeners, but only popup changes, so any call to b
    // would mean that a self event had leaked. Destroyed is registered first to show that the
    // order of registration does not decide the order of calls.
    for (auto [entity, view] : {std::pair{&popup, &a}, std::pair{&listeners, &b}}) {
        entity->AddGameDestroyedListener(*view);
        entity->AddTopModalListener(*view);
        entity->AddTopModalRemovedListener(*view);
    }
    popup.isTopModal(true);
    // The flag went on and off within the frame, so only the removal still holds when the events
    // run.
    popup.isTopModal(false);
    EXPECT_THAT(Frame(), ElementsAre("a: not top"));

    // Destroyed is set before TopModal, yet it is reported last: the order of the event systems
    // decides, not the order of changes.
    popup.isDestroyed(true);
    popup.isTopModal(true);
    EXPECT_THAT(Frame(), ElementsAre("a: top", "a: destroyed"));
    EXPECT_FALSE(popup.IsEnabled());
    // Cleanup destroyed popup and with it the listeners it carried, so the loss of TopModal in
    // that step brings no call.
    EXPECT_THAT(Frame(), IsEmpty());
}

TEST_F(EventsTest, EachRegistrationCountsAndIsRemovedSingly) {
    listeners.AddAnyLevelHintListener(a);
    listeners.AddAnyLevelHintListener(b);
    listeners.AddAnyLevelHintListener(a);
    // The list is a, b, a, and removal takes the first match, which leaves b, a.
    listeners.RemoveAnyLevelHintListener(a);
    game.SetLevelHint(1);
    EXPECT_THAT(Frame(), ElementsAre("b: hint 1", "a: hint 1"));

    listeners.RemoveAnyLevelHintListener(a);
    // The false keeps the component although its list is now empty.
    listeners.RemoveAnyLevelHintListener(b, false);
    EXPECT_TRUE(listeners.anyLevelHintListener().value.empty());
    // Removing a listener that is not registered is no error, and without the false the empty
    // component goes too.
    listeners.RemoveAnyLevelHintListener(b);
    EXPECT_FALSE(listeners.hasAnyLevelHintListener());
}

TEST_F(EventsTest, AListenerEntityEndsWithItsOwnerAndPassesNoListenerOn) {
    // The temporary owner dies at the end of this statement and takes its entity along, so a hears
    // nothing below.
    ecs::ListenerEntity<GameEntity>(game)->AddAnyLevelHintListener(a);
    ecs::ListenerEntity<GameEntity> listener;
    listener.Create(game).AddAnyLevelHintListener(b);
    game.SetLevelHint(1);
    EXPECT_THAT(Frame(), ElementsAre("b: hint 1"));

    // The entity is destroyed behind the owner's back. The later Reset must not touch successor,
    // whichever object that entity was given.
    listener->Destroy();
    GameEntity& successor = game.CreateEntity();
    listener.Reset();
    EXPECT_TRUE(successor.IsEnabled());
}

TEST_F(EventsTest, AListenerThatDiesIsSkippedEvenDuringTheEventAndDropped) {
    auto doomed = std::make_unique<View>(log, "doomed");
    listeners.AddAnySkinCostListener(a);
    listeners.AddAnySkinCostListener(*doomed);
    listeners.AddAnySkinCostListener(b);
    // The view dies during the first call, before its own turn in the list a, doomed, b. It must
    // be skipped there and for Rod as well.
    a.During = [&] { doomed.reset(); };
    game.CreateEntity().AddSkinCost("Ring", 1);
    game.CreateEntity().AddSkinCost("Rod", 2);
    EXPECT_THAT(Frame(), ElementsAre("a: Ring 1", "b: Ring 1", "a: Rod 2", "b: Rod 2"));
    // The dead entry is gone from the stored list, which shrinks from three to two.
    EXPECT_EQ(listeners.anySkinCostListener().value.size(), 2u);
}

TEST_F(EventsTest, ChangesToListenersDuringACallApplyFromTheNextEntity) {
    View late(log, "late");
    GameEntity& unvisited = game.CreateEntity();
    listeners.AddAnySkinCostListener(a);
    listeners.AddAnySkinCostListener(b);
    unvisited.AddAnySkinCostListener(b);
    // This runs while Ring is reported to a. The list in progress still reaches b once, but the
    // destroyed entity no longer passes the call on, and late has to wait. For Rod all changes
    // apply, so b is gone and late is called.
    a.During = [&] {
        listeners.RemoveAnySkinCostListener(b);
        unvisited.Destroy();
        game.CreateEntity().AddAnySkinCostListener(late);
    };
    game.CreateEntity().AddSkinCost("Ring", 1);
    game.CreateEntity().AddSkinCost("Rod", 2);
    EXPECT_THAT(Frame(), ElementsAre("a: Ring 1", "b: Ring 1", "a: Rod 2", "late: Rod 2"));
}

TEST_F(EventsTest, ACallMayChangeTheComponentsAndRunTheEventsAgain) {
    listeners.AddAnySkinCostListener(a);
    listeners.AddAnySkinCostListener(b);
    GameEntity& ring = game.CreateEntity();
    GameEntity& rod = game.CreateEntity();
    ring.AddSkinCost("Ring", 1);
    rod.AddSkinCost("Rod", 2);
    // The nested run reports ring with its newest value, 4, and finds rod destroyed. Then the
    // outer call goes on with the Ring and 1 it started with, although the component has been
    // replaced twice meanwhile, and b gets the same old values.
    a.During = [&] {
        ring.ReplaceSkinCost("Hoop", 3);
        ring.ReplaceSkinCost("Band", 4);
        rod.Destroy();
        events.Execute();
    };
    EXPECT_THAT(Frame(), ElementsAre("a: Band 4", "b: Band 4", "a: Ring 1", "b: Ring 1"));
}

TEST_F(EventsTest, AFailingListenerStopsTheStepAsRaisedAndItsEventSystemGoesOnWorking) {
    listeners.AddAnySkinCostListener(a);
    a.During = [] { throw std::runtime_error("broken"); };
    GameEntity& ring = game.CreateEntity();
    ring.AddSkinCost("Ring", 1);
    // The exception leaves Frame before the note, the cleanup and the emptying of the log. During
    // is already empty, so the next frame can report normally.
    EXPECT_THAT([&] { Frame(); }, testing::ThrowsMessage<std::runtime_error>(testing::StrEq("broken")));
    ring.ReplaceSkinCost("Ring", 2);
    EXPECT_THAT(Frame(), ElementsAre("a: Ring 2"));
}

TEST_F(EventsTest, CleanupDestroysRequestsAndTakesOneFrameFlagsAway) {
    GameEntity& skin = game.CreateEntity();
    skin.AddSkinId("Gold");
    skin.isSkinInitializing(true);
    GameEntity& request = game.CreateEntity();
    request.AddStartFlyingParticles(FlyingParticleType::Currency, {}, 3);
    // Two cleanup systems now match this entity. Destroying an entity twice is an error, so the
    // later system must cope with one that has already gone.
    request.isDestroyed(true);
    game.CreateEntity().AddStartFlyingParticles(FlyingParticleType::Currency, {}, 5);
    Frame();
    EXPECT_EQ(skin.ToString(), "Entity_1(SkinId)");
    // What remains is the entity for listeners and skin, which lost only its one-frame flag.
    EXPECT_EQ(game.Count(), 2);
}

TEST_F(EventsTest, SystemsKeepTheOrderOnWhichViewsRely) {
    const auto app = Names(AppEventSystems(contexts));
    // The assertion guards the iterator arithmetic below, which would run past the end of a
    // shorter list. From position 23 to the end of 30 there are seven names.
    ASSERT_EQ(app.size(), 30u);
    EXPECT_THAT(
        std::vector(app.begin() + 23, app.end()),
        ElementsAre("AnyVibrationEnabledEventSystem", "AnyVibrationEnabledRemovedEventSystem",
                    "AnyAllPreServicesInitializedEventSystem", "AnyAllScenesPreloadedEventSystem",
                    "AnyAllServicesInitializedEventSystem", "AnyAppInitializedEventSystem", "AppDestroyedEventSystem"));

    const auto names = Names(events);
    ASSERT_EQ(names.size(), 56u);
    EXPECT_THAT(std::vector(names.begin() + 39, names.begin() + 46),
                ElementsAre("BelvexRodPointsEventSystem", "BelvexAnyRotationEventSystem",
                            "BelvexAnyRotationCenterEventSystem", "BelvexAnyStageEventSystem",
                            "BelvexAnyStageLevelEventSystem", "BelvexAnyStarsEventSystem", "BelvexStopperEventSystem"));
    // Entities flagged Destroyed go last, after the requests and the one-frame flags.
    EXPECT_THAT(Names(cleanup), ElementsAre("DestroyStartFlyingParticlesGameSystem", "RemoveSkinInitializingGameSystem",
                                            "DestroyDestroyedGameSystem"));
}

}  // namespace
}  // namespace halvane
