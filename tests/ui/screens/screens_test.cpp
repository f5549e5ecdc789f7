/*
 * Checks how real screens and popups open, close, slide and share the back key. Views count their
 * listeners, which shows whether a view is the active top, and screen positions show how far a
 * transition has gone. Tests either open a view and wait until it is at rest, or create the
 * request themselves and step a short time to catch it in motion.
 */
#include "../widget_fixture.h"

namespace halvane::test {
namespace {

// Adding counts up, but removing sets the count to 0. A view that adds twice without removing
// shows 2, so 1 means exactly one set of listeners.
template <class Base>
struct Listening final : Base {
    int Listeners = 0;
    void AddListeners() override { ++Listeners; }
    void RemoveListeners() override { Listeners = 0; }
};
using Screen = Listening<ModalUiScreen>;
using Popup = Listening<ModalUiPopup>;

void BuildScreen(Builder& ui, Screen&) {
    ui.Screen({}, [] {});
}

void BuildRootScreen(Builder& ui, Screen&) {
    ui.Screen({.CanGoBack = false}, [] {});
}

void BuildPopup(Builder& ui, Popup&) {
    ui.Popup({}, [&] { ui.Button("OkButton", "NoInternet.OkButton"); });
}

// Cannot be closed by the user and has no transition, so it tests blocking the back key and
// closing at once.
void BuildSternPopup(Builder& ui, Popup&) {
    ui.Popup({.Closable = false, .Animate = false}, [] {});
}

class ModalWidgetTest : public WidgetFixture {
protected:
    Screen& OpenScreen(const char* name = "Screen") { return Open<Screen>(CreateGameScreen(Game(), name, true)); }
    Popup& OpenPopup(const char* name = "Popup") { return Open<Popup>(CreateGamePopup(Game(), name, true)); }

    void GoBack() {
        PressKey(engine::Key::Escape);
        // Leaves time for a closing transition to end.
        Advance(1);
    }

    static float Left(const Screen& screen) { return screen.GetUiScreen().GetRect().ScreenRect().Min().x; }

    // From the left edge, ending at rest. The drag begins with the first movement.
    void SwipeAndHold(float pixels) {
        Press({10, 400});
        // Uses up the movement that begins the drag, so the screen's left edge ends at `pixels`
        // exactly. The wait that follows brings the pointer to rest, so that a release is judged
        // by distance and not as a flick. The caller has to release.
        MoveTo({20, 400});
        MoveTo({20 + pixels, 400});
        Advance(0.5f);
    }

    const ViewTemplate _templates[4] = {
        {"Screen", BuildScreen}, {"RootScreen", BuildRootScreen}, {"Popup", BuildPopup}, {"Stern", BuildSternPopup}};
};

TEST_F(ModalWidgetTest, AScreenListensOnlyWhileItIsTheShownTop) {
    Screen& first = OpenScreen();
    EXPECT_EQ(first.Listeners, 1);

    GameEntity& request = CreateGameScreen(Game(), "Screen");
    Advance(0.1f);
    auto& second = dynamic_cast<Screen&>(*request.view().Value);
    // In the middle of the transition neither screen listens, and the two move together, one
    // screen width of 540 apart.
    EXPECT_EQ(first.Listeners + second.Listeners, 0);
    EXPECT_LT(Left(first), 0);
    EXPECT_NEAR(Left(second) - Left(first), 540, 0.5f);
    Advance(1);
    EXPECT_FALSE(first.IsRunning());

    Tap("BackButton");
    Advance(1);
    EXPECT_EQ(first.Listeners, 1);
    EXPECT_EQ(Left(first), 0);
}

TEST_F(ModalWidgetTest, ClosingDuringTheShowAddsNoListenersAndLeavesNoBackEntry) {
    GameEntity& request = CreateGamePopup(Game(), "Popup", true);
    // Three frames in, the popup is still appearing when the back key closes it.
    Step(3);
    auto& popup = dynamic_cast<Popup&>(*request.view().Value);
    GoBack();
    EXPECT_EQ(popup.Listeners, 0);
    EXPECT_FALSE(popup.IsRunning());
    EXPECT_EQ(App().goBackActions().Value.Count(), 0);

    // The same view object is used again, so a fade that was cut short must not leave it half
    // transparent or without listeners.
    EXPECT_EQ(&OpenPopup(), &popup);
    EXPECT_EQ(popup.Listeners, 1);
    EXPECT_EQ(popup.GetUiPopup().CanvasGroup->Alpha(), 1);
}

TEST_F(ModalWidgetTest, TheBackKeyGoesToTheNewestViewThatTakesIt) {
    Screen& lower = OpenScreen();
    Screen& root = OpenScreen("RootScreen");
    Popup& popup = OpenPopup();
    Popup& stern = OpenPopup("Stern");

    GoBack();
    // The stern popup does not close, but it still keeps the key from the popup below it.
    EXPECT_TRUE(stern.LinkedEntity() && popup.LinkedEntity());
    stern.Close();
    Step(2);
    EXPECT_FALSE(stern.IsRunning());  // it does not animate

    GoBack();
    EXPECT_TRUE(!popup.LinkedEntity() && lower.LinkedEntity());
    // RootScreen lies above the lower screen but does not take the key, so the key passes through
    // to the lower one.
    GoBack();
    EXPECT_TRUE(!lower.LinkedEntity() && root.LinkedEntity());
}

TEST_F(ModalWidgetTest, APopupThatOpenedUnderneathAnotherTakesTheBackKeyInItsTurn) {
    Screen& screen = OpenScreen();
    // Another popup is created before a frame is stepped, so this one starts out covered. The
    // reference turns false once its entity is gone, which makes it fit to test after closing.
    const ecs::EntityRef<GameEntity> covered = CreateGamePopup(Game(), "Popup");
    OpenPopup();

    GoBack();
    ASSERT_TRUE(covered);
    GoBack();

    EXPECT_FALSE(covered);
    EXPECT_TRUE(screen.LinkedEntity());
}

TEST_F(ModalWidgetTest, TheBackdropLiesBetweenTheTopPopupAndEverythingElse) {
    Screen& screen = OpenScreen();
    Popup& appPopup = Open<Popup>(CreateAppPopup(Game(), "Popup"));
    // Tap throws when something else lies over the button, here the backdrop.
    EXPECT_THROW(Tap("Screen/BackButton"), std::runtime_error);

    // This one is on the canvas below.
    OpenPopup();
    EXPECT_THROW(Tap("Screen/BackButton"), std::runtime_error);
    Tap("Popup/BackButton");
    Advance(1);
    // With the newer popup gone, the older one is the top again and listens.
    EXPECT_EQ(appPopup.Listeners, 1);

    Tap("Popup/BackButton");
    Advance(1);
    EXPECT_FALSE(IsShown("PopupBackdrop"));
    Tap("Screen/BackButton");
    Step();
    EXPECT_FALSE(screen.LinkedEntity());
}

TEST_F(ModalWidgetTest, ASwipedScreenStaysUnderThePointerAndGoesFromHalfWay) {
    Screen& lower = OpenScreen("RootScreen");
    Screen& top = OpenScreen();

    // Half of 540 is 270. At 265 the screen returns when released, while 270 below is enough to
    // close it. The lower screen runs as long as it can be seen beside the top one.
    SwipeAndHold(265);
    EXPECT_NEAR(Left(top), 265, 0.5f);
    EXPECT_NEAR(Left(lower), 265 - 540, 0.5f);
    EXPECT_TRUE(lower.IsRunning());
    Release();
    Advance(1);
    EXPECT_EQ(Left(top), 0);
    EXPECT_EQ(top.Listeners, 1);
    EXPECT_FALSE(lower.IsRunning());

    SwipeAndHold(270);
    Release();
    Advance(1);
    EXPECT_FALSE(top.LinkedEntity());
    EXPECT_EQ(Left(lower), 0);
    EXPECT_EQ(lower.Listeners, 1);
}

TEST_F(ModalWidgetTest, ASwipeDuringTheShowDoesNotDoubleTheListeners) {
    GameEntity& request = CreateGameScreen(Game(), "Screen");
    // The swipe begins while the screen is still sliding in and moves too little to close it. The
    // show and the return must add listeners once between them.
    Advance(0.25f);
    Press({40, 400});
    MoveTo({60, 400});
    Advance(0.5f);
    Release();
    EXPECT_EQ(Open<Screen>(request).Listeners, 1);
}

TEST_F(ModalWidgetTest, AFlickDecidesByItsDirection) {
    Screen& screen = OpenScreen();
    SwipeAndHold(450);
    // Moves back from 470 to 440 just before the release. The screen is well past half way, but
    // the last direction decides, so it returns.
    MoveTo({440, 400});
    Release();
    Advance(1);
    EXPECT_EQ(Left(screen), 0);

    // The opposite case: 60 pixels are far short of half way, but the quick movement to the right
    // closes the screen.
    Drag({10, 400}, {70, 400}, 4);
    Step();
    EXPECT_FALSE(screen.LinkedEntity());
}

}  // namespace
}  // namespace halvane::test
