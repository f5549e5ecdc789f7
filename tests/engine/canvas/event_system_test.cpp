/*
 * Drives the pointer and the keyboard through the harness and checks which handlers hear of it.
 * Button and Draggable append a word per event to one string owned by the fixture, so a single
 * comparison covers both the choice of events and their order across nodes. Take empties that
 * string between gestures. Pointer positions are in screen pixels while boxes are laid out in
 * canvas units, two to a pixel. The later tests put a scroll view or a text field into the same
 * scene and read its state after the gesture.
 */
#include "engine/canvas/event_system.h"

#include "canvas_fixture.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/scroll_view.h"
#include "engine/canvas/text_field.h"

namespace halvane::engine {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

struct Button : Behaviour, IPointerDownHandler, IPointerUpHandler, IPointerClickHandler, IPointerExitHandler {
    explicit Button(std::string& events) : Events(events) {}
    void OnPointerDown(const PointerEvent&) override { Events += "down "; }
    void OnPointerUp(const PointerEvent&) override { Events += "up "; }
    void OnPointerClick(const PointerEvent&) override { Events += "click "; }
    void OnPointerExit(const PointerEvent&) override { Events += "exit "; }

    std::string& Events;
};

struct Draggable : Behaviour, IDragHandler {
    explicit Draggable(std::string& events) : Events(events) {}
    void OnBeginDrag(const PointerEvent&) override { Events += "begin "; }
    void OnDrag(const PointerEvent&) override { Events += "drag "; }
    // The delta at the end of a drag tells a release in motion, here to the right, from one after
    // a rest.
    void OnEndDrag(const PointerEvent& event) override { Events += event.Delta.x > 0 ? "flick " : "end "; }

    std::string& Events;
};

// Panel holds Play, which holds Icon. Icon has no handlers of its own, so a press on it has to
// bubble up to the button on Play. The members are initialised in the order of their declaration,
// so Panel must stay above Play.
struct PointerTest : CanvasFixture {
    PointerTest() {
        Box(Play, "Icon", {50, 50}, {100, 100});
        Play.Add<Button>(Events);
    }

    std::string Take() { return std::exchange(Events, {}); }

    // Pixel (50, 50) is canvas point (100, 100), the middle of Icon, which covers 50 to 150.
    static constexpr Vector2 kOnIcon{50, 50};
    std::string Events;
    Node& Panel = Box(Root, "Panel", {0, 0}, {1000, 1000});
    Node& Play = Box(Panel, "Play", {0, 0}, {200, 200});
};

TEST_F(PointerTest, APressBubblesAndClicksOnlyWhereItBegan) {
    // Pixel (10, 10) is off Icon but still on Play, so press and release share a handler and count
    // as a click.
    Harness.Drag(kOnIcon, {10, 10});
    EXPECT_EQ(Take(), "down up click ");
    Harness.Drag(kOnIcon, {300, 50});
    EXPECT_EQ(Take(), "down exit up ");
    // This press begins on Panel, which has no handler, so letting go over Play must tell the
    // button nothing.
    Harness.Drag({300, 50}, kOnIcon);
    EXPECT_EQ(Take(), "");

    Harness.Press(kOnIcon);
    // The button goes away while it is held down. The step lets that take effect, and the move and
    // release that follow must not reach it.
    Play.Destroy();
    Harness.Step();
    Harness.MoveTo({60, 60});
    Harness.Release();
    EXPECT_EQ(Take(), "down ");
}

TEST_F(PointerTest, ADragOfTheParentCancelsTheClickButATremorDoesNot) {
    Panel.Add<Draggable>(Events);
    Harness.Drag(kOnIcon, {54, 50}, 2);
    EXPECT_EQ(Take(), "down up click ");
    // Once the pointer has gone far enough for a drag, the button gets its up early and without a
    // click. The two moves then give a drag event each, and the release follows a move to the
    // right, hence the flick.
    Harness.Drag(kOnIcon, {80, 50}, 2);
    EXPECT_EQ(Take(), "down up begin drag drag flick ");

    Harness.Press(kOnIcon);
    Harness.MoveTo({80, 50});
    // The pause lets the motion die down, so that the delta at the release is zero.
    Harness.Advance(0.1f);
    Harness.Release();
    EXPECT_EQ(Take(), "down up begin drag end ");
}

TEST_F(PointerTest, GroupsClipsAndOtherCanvasesDecideWhoIsHit) {
    auto& front = Scene::Instance().CreateNode("Front").Add<Canvas>();
    Node& cover = Box(front.GetNode(), "Cover", {0, 0}, {500, 500});
    // A clear image is not drawn, yet it still takes the press.
    cover.Get<Image>()->SetColor(kClear);
    auto& group = cover.Add<CanvasGroup>();
    const auto reaches = [&] { return EventSystem::Instance().PressTarget(kOnIcon) == &Play; };
    EXPECT_FALSE(reaches());
    EXPECT_THAT([&] { Harness.Tap("Play"); }, ThrowsMessage<std::runtime_error>(HasSubstr("\"Front/Cover\" would")));

    group.SetBlocksRaycasts(false);
    EXPECT_TRUE(reaches());
    group.SetBlocksRaycasts(true);
    front.SetReceivesInput(false);
    EXPECT_TRUE(reaches());
    front.SetReceivesInput(true);
    front.SetSortOrder(-1);
    // A path need not name every level: Play lies between Panel and Icon. The last check of this
    // test shows that the named ancestor must be a real one, since Play is not under Front.
    Harness.Tap("Panel/Icon");
    EXPECT_EQ(Take(), "down up click ");

    Panel.Add<CanvasGroup>().SetInteractable(false);
    EXPECT_FALSE(reaches());
    Panel.Get<CanvasGroup>()->SetInteractable(true);
    // Panel shrinks to 40 units, or 20 pixels, while Icon begins at 50 units, so the pressed point
    // and the whole icon are clipped away.
    Panel.Add<RectClip>().GetRect().SetSizeDelta({40, 40});
    EXPECT_FALSE(reaches());
    EXPECT_FALSE(Harness.IsShown("Icon"));
    EXPECT_THAT([&] { Harness.Tap("Front/Play"); }, ThrowsMessage<std::runtime_error>(HasSubstr("no such node")));
}

TEST_F(PointerTest, AScrollViewFollowsCoastsAndComesBackFromBeyondItsEnds) {
    auto& view = Panel.Add<ScrollView>();
    Node& content = Box(Panel, "Content", {}, {0, 3000});
    Node& handle = Box(Panel, "Track", {990, 0}, {10, 900}).AddChild("Handle");
    Play.SetParent(&content);
    view.SetContent(RectTransform::Of(content));
    view.SetVerticalScrollbar(RectTransform::Of(handle));

    // The content already rests at its start, so pulling it down leads beyond that end, and within
    // a second it springs back to exactly zero.
    Harness.Drag({300, 400}, {300, 100});
    EXPECT_LT(view.Offset().y, -50);
    Harness.Advance(1);
    EXPECT_EQ(view.Offset(), Vector2(0));
    // The panel shows 1000 of 3000 units, so the handle takes a third of the 900 long track, 300,
    // and sits at its top.
    EXPECT_THAT(Where(handle), IsRect(990, 600, 10, 300));

    Harness.Press({300, 100});
    Harness.MoveTo({350, 200});
    // Held still before the release, the content has no speed left to coast with. The sideways
    // part of the move is ignored.
    Harness.Advance(0.2f);
    Harness.Release();
    Harness.TurnWheel(-1);
    Harness.Advance(1);
    EXPECT_EQ(view.Offset(), Vector2(0, 360));

    // The drag itself covers 300 pixels, or 600 units, which from 360 leads to 960 at most.
    // Coasting has to do the rest, up to the end at 3000 - 1000 = 2000.
    Harness.Drag({300, 100}, {300, 400}, 5);
    Harness.Advance(3);
    EXPECT_EQ(view.Offset(), Vector2(0, 2000));
    EXPECT_THAT(Where(handle), IsRect(990, 0, 10, 300));

    view.ScrollTo({});
    // Nothing was taken before this, so the exact text also shows that none of the drags above
    // pressed the button.
    Harness.Tap("Play");
    EXPECT_EQ(Take(), "down up click ");
}

TEST_F(PointerTest, AScrollViewCanGoSidewaysInstead) {
    auto& view = Panel.Add<ScrollView>();
    Node& handle = Box(Panel, "Track", {0, 0}, {900, 10}).AddChild("Handle");
    view.SetHorizontal(true);
    view.SetVertical(false);
    view.SetContent(RectTransform::Of(Box(Panel, "Content", {}, {3000, 3000})));
    view.SetHorizontalScrollbar(RectTransform::Of(handle));

    // The pointer moves as far up as it does left, but the vertical axis is off, so y stays at
    // zero.
    Harness.Drag({400, 100}, {100, 400}, 5);
    Harness.Advance(3);
    EXPECT_EQ(view.Offset(), Vector2(2000, 0));
    EXPECT_THAT(Where(handle), IsRect(600, 0, 300, 10));
}

TEST_F(PointerTest, ATextFieldEditsWholeCharactersWhileItHasTheFocus) {
    Node& node = Box(Root, "Field", {0, 1200}, {300, 100});
    auto& label = node.AddChild("Label").Add<Text>();
    auto& field = node.Add<TextField>();
    field.SetLabels(label, &node.AddChild("Placeholder").Add<Text>());
    std::string reported;
    field.OnChanged = [&](const std::string& text) { reported = text; };

    Harness.TypeText("lost");
    EXPECT_TRUE(Harness.IsShown("Placeholder"));
    Harness.Tap("Field");
    Harness.TypeText("zoë\n<u>é");
    // The line break was dropped on entry, leaving "zoë<u>é". Backspace removes the é, at Home it
    // has nothing to remove, and after one step to the right Delete removes the o.
    for (const Key key : {Key::Backspace, Key::Home, Key::Backspace, Key::Right, Key::Delete}) Harness.PressKey(key);
    EXPECT_EQ(reported, "zë<u>");
    // Five glyphs for "zë<u>" mean that typed markup is shown as it is and not interpreted.
    EXPECT_EQ(label.Layout().Glyphs.size(), 5u);
    EXPECT_FALSE(Harness.IsShown("Placeholder"));

    Harness.TypeText(std::string(300, 'w'));
    EXPECT_EQ(label.Layout().Glyphs.size(), TextField::kMaxLength);
    EXPECT_TRUE(Harness.IsShown("Caret"));

    Harness.Tap("Play");
    EXPECT_FALSE(field.IsFocused());
    EXPECT_FALSE(Input::Instance().IsTextEntryActive());
}

}  // namespace
}  // namespace halvane::engine
