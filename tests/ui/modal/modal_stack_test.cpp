/*
 * Checks how open modals are stacked by category and what their views are told to do. Creating or
 * destroying an entity is a request; the next frame turns it into show, hide, suspend and resume
 * calls, which recording views write to a shared log. Tests therefore change entities, step a
 * frame, and compare the log and the stack.
 */
#include <gmock/gmock.h>

#include "engine/scene/template.h"
#include "support/app_test.h"
#include "ui/blockers/game_ui_view.h"
#include "ui/modal/modal_engine_view.h"
#include "ui/modal/modal_service.h"
#include "ui/views/view_factories.h"

namespace halvane::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

using Calls = std::vector<std::string>;

// Notes each call with its node's name and reports completion at once, so no transition takes time
// and one frame is enough to see the outcome.
class RecordingModal : public ModalEngineView {
public:
    explicit RecordingModal(Calls& calls) : _calls(calls) {}

    void Show(Completion onComplete) override { Note("show", onComplete); }
    void Hide(Completion onComplete) override { Note("hide", onComplete); }
    void Suspend(Completion onComplete) override { Note("suspend", onComplete); }
    void Resume(Completion onComplete) override { Note("resume", onComplete); }

private:
    void Note(std::string call, const Completion& onComplete) {
        _calls.push_back(call + " " + Name());
        // The completion may be empty. It runs after the note, so calls that it leads to are
        // logged later.
        if (onComplete) onComplete(*this);
    }

    Calls& _calls;
};

class ModalStackTest : public FrameworkTest {
protected:
    // Members are initialized before this body runs, so the templates are registered by the time
    // the app starts.
    ModalStackTest() { Start(); }

    // What the views are asked to do in the next frame.
    Calls NextCalls() {
        Step();
        // Empties the log as it is read, so each expectation covers the calls since the last
        // reading.
        return std::exchange(_calls, {});
    }

    GameEntity& Open(std::string name) {
        GameEntity& popup = CreateAppPopup(Game(), std::move(name));
        // Throws away the calls made by the opening, which leaves the log to what the test does
        // next.
        NextCalls();
        return popup;
    }

    static Calls Names(const GameEntityRefs& modals) {
        Calls names;
        for (const auto& modal : modals) names.push_back(modal->asset().Value);
        return names;
    }

    static Calls Popups() { return Names(App().GetEntityWithModalStack(ModalCategory::Popup)->modalStack().Value); }

    Calls _calls;
    // Declared before the registrations, because they are initialized from it in this order.
    const engine::Template::Builder _build = [this](engine::Node& root) { root.Add<RecordingModal>(_calls); };
    const engine::TemplateRegistration _a{"A", _build}, _b{"B", _build}, _c{"C", _build};
};

TEST_F(ModalStackTest, AModalCoversOnlyThoseOfItsOwnCategory) {
    CreateAppScreen(Game(), "A");
    EXPECT_THAT(NextCalls(), ElementsAre("show A"));
    CreateAppPopup(Game(), "B");
    // The screen is not suspended, as a popup is of another category. C below is a game popup and
    // B an app popup, yet they share one stack.
    EXPECT_THAT(NextCalls(), ElementsAre("show B"));
    GameEntity& top = CreateGamePopup(Game(), "C");
    // The order of the two calls within the frame is left open.
    EXPECT_THAT(NextCalls(), UnorderedElementsAre("suspend B", "show C"));
    Step();  // the history follows a pass later
    EXPECT_THAT(Names(Game().modalHistory().Value), ElementsAre("A", "B", "C"));

    top.isDestroyed(true);
    EXPECT_THAT(NextCalls(), UnorderedElementsAre("resume B", "hide C"));
    Step();
    EXPECT_THAT(Names(Game().modalHistory().Value), ElementsAre("A", "B"));
}

TEST_F(ModalStackTest, OfTwoThatOpenTogetherOnlyTheLaterShows) {
    CreateAppPopup(Game(), "A");
    CreateAppPopup(Game(), "B");

    // A is in the stack but was covered before its first frame, so it is neither shown nor
    // suspended.
    EXPECT_THAT(NextCalls(), ElementsAre("show B"));
    EXPECT_THAT(Popups(), ElementsAre("A", "B"));
}

TEST_F(ModalStackTest, ACoveredModalLeavesWithoutDisturbingTheTop) {
    Open("A");
    GameEntity& middle = Open("B");
    Open("C");

    middle.isDestroyed(true);

    // C stays on top, so it hears nothing, and A is still covered, so it is not resumed.
    EXPECT_THAT(NextCalls(), ElementsAre("hide B"));
    EXPECT_THAT(Popups(), ElementsAre("A", "C"));
}

TEST_F(ModalStackTest, AModalThatIsDestroyedOutrightLeavesItsStack) {
    Open("A");

    // Destroyed at once rather than marked with isDestroyed, so there is no "hide B"; the stack
    // must still notice and resume A.
    Open("B").Destroy();

    EXPECT_THAT(NextCalls(), ElementsAre("resume A"));
    EXPECT_THAT(Popups(), ElementsAre("A"));
}

TEST_F(ModalStackTest, TheServiceFindsAndClosesByCategory) {
    ModalService& modals = ModalService::Instance();
    GameEntity& screen = CreateAppScreen(Game(), "A");
    Open("B");
    Open("C");

    modals.CloseAllPopups();
    // True before any frame is stepped: the service stops counting closed popups at once, while
    // their hide calls come with the next frame.
    EXPECT_FALSE(modals.HasPopup<RecordingModal>());
    EXPECT_EQ(modals.GetModalEntity<RecordingModal>(), &screen);
    EXPECT_THAT(NextCalls(), UnorderedElementsAre("hide B", "hide C"));
    EXPECT_THAT(Popups(), IsEmpty());

    // The screen is the one modal left of this type, so this closes it.
    modals.CloseModal<RecordingModal>();
    EXPECT_FALSE(modals.HasAnyModalUi());
}

TEST_F(ModalStackTest, TheGameUiHidesWhileAModalIsOpen) {
    const engine::TemplateRegistration bar("Bar", [](engine::Node& root) { root.Add<DefaultGameUiView>(); });
    GameEntity& entity = CreateGameCanvasView(Game(), "Bar");
    const auto isShownNext = [&] {
        // The bar follows the modals when a frame is stepped, so its state is read after one.
        Step();
        return entity.view().Value->GetNode().IsActive();
    };
    EXPECT_TRUE(isShownNext());

    GameEntity& popup = CreateAppPopup(Game(), "A");
    EXPECT_FALSE(isShownNext());
    popup.isDestroyed(true);
    // This screen is open but asks to be ignored, so with the popup gone the bar returns.
    CreateAppScreen(Game(), "B").isGameUiIgnoreModal(true);
    EXPECT_TRUE(isShownNext());
    // A blocker of its own hides the bar even though the open screen does not.
    Game().ReplaceDefaultGameUiBlockers({this});
    EXPECT_FALSE(isShownNext());
}

TEST_F(ModalStackTest, OnePressOfTheBackKeyRunsTheLastActionOnce) {
    const Trackable lower, upper;
    App().goBackActions().Value.Add(lower, GoBackKind::GoBack, [&] { _calls.push_back("lower"); });
    App().goBackActions().Value.Add(upper, GoBackKind::GoBack, [&] { _calls.push_back("upper"); });

    // The key is pressed and never released. Neither the frame nor the pause may run "upper" twice
    // or go on to "lower".
    engine::Input::Instance().Push(engine::KeyChanged{engine::Key::Escape, true});
    Step();
    Pause();

    EXPECT_THAT(_calls, ElementsAre("upper"));
}

}  // namespace
}  // namespace halvane::test
