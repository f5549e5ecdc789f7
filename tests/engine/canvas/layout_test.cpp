/*
 * Places rectangles by anchors or by layout components and compares where they end up on the
 * screen. Anchored rectangles answer at once, so those tests read positions straight after a
 * change. Rows, columns and grids are worked out when the engine steps, so there each change is
 * followed by a step before anything is measured. The expected numbers come from padding, spacing
 * and shares, in canvas units counted from the lower left corner.
 */
#include "engine/canvas/layout.h"

#include "canvas_fixture.h"
#include "engine/canvas/text.h"

namespace halvane::engine {
namespace {

using RectTransformTest = CanvasFixture;
using LayoutTest = CanvasFixture;

TEST_F(RectTransformTest, FollowsAnchorsAtOnceEvenWhileBeingBuiltAndThroughPlainNodes) {
    Node& panel = Box(Root, "Panel", {100, 200}, {400, 600});
    Scene::Instance().Build("Plain", &panel, [](Node& plain) {
        RectTransform& rect = RectTransform::Of(plain.AddChild("Inner"));
        // The plain node has no rectangle, so the insets count from Panel: 400 - 10 - 30 = 360
        // wide and 600 - 50 - 70 = 480 high.
        rect.Stretch({.Left = 10, .Right = 30, .Top = 50, .Bottom = 70});
        EXPECT_EQ(rect.Size(), Vector2(360, 480));
    });
    Node& inner = *panel.Find("Inner");
    EXPECT_THAT(Where(inner), IsRect(110, 270, 360, 480));

    RectTransform::Of(panel).SetSizeDelta({200, 300});
    // The anchors now span one panel width to the right of Panel, from x 300 to 500. The insets
    // still apply, giving 310 to 470.
    RectTransform::Of(inner).SetAnchors({1, 0}, {2, 1});
    EXPECT_THAT(Where(inner), IsRect(310, 270, 160, 180));

    Root.Get<Canvas>()->SetReferenceResolution({1080, 2400});
    // The screen is 540 by 960 pixels. The taller reference makes height the tighter fit, 960 /
    // 2400 = 0.4 pixels a unit, and 540 / 0.4 = 1350.
    EXPECT_EQ(RectTransform::Of(Root).Size(), Vector2(1350, 2400));
    EXPECT_THAT(RectTransform::Of(Root).ScreenRect(), IsRect(0, 0, 540, 960));
}

TEST_F(RectTransformTest, TheNodesPositionIsInScreenPixelsAndMovesTheRectangle) {
    Node& icon = Root.AddChild("Icon");
    RectTransform& rect = RectTransform::Of(icon);
    rect.Place(align::kCenter, {100, 100});
    EXPECT_EQ(icon.Position(), Vector3(270, 480, 0));

    icon.SetPosition({20, 30, 0});
    rect.SetSizeDelta({40, 40});
    // Counted from the centre in canvas units: (20 - 270) * 2 = -500 and (30 - 480) * 2 = -900.
    EXPECT_EQ(rect.AnchoredPosition(), Vector2(-500, -900));
    EXPECT_THAT(Where(icon), IsRect(20, 40, 40, 40));

    icon.SetParent(&Box(Root, "Panel", {300, 300}, {200, 200}), Node::Keep::World);
    EXPECT_THAT(Where(icon), IsRect(20, 40, 40, 40));
}

TEST_F(LayoutTest, ARowSharesItsRoomAndFollowsItsChildren) {
    auto& row = Box(Root, "Row", {0, 0}, {1000, 200}).Add<RowLayout>();
    row.SetPadding(Insets::All(20));
    row.SetSpacing(10);
    Node& fixed = Box(row.GetNode(), "Fixed", {}, {140, 60});
    Node& one = row.GetNode().AddChild("One");
    Node& three = row.GetNode().AddChild("Three");
    one.Add<LayoutElement>().SetFlexibleWidth(1);
    three.Add<LayoutElement>().SetFlexibleWidth(3);
    Harness.Step();
    EXPECT_THAT(Where(fixed), IsRect(20, 70, 140, 60));
    // Of 1000 units, 40 go to padding, 20 to spacing and 140 to Fixed. The remaining 800 are
    // shared 1 to 3, as 200 and 600.
    EXPECT_THAT(Where(one), IsRect(170, 20, 200, 160));
    EXPECT_THAT(Where(three), IsRect(380, 20, 600, 160));

    one.SetActive(false);
    three.Get<LayoutElement>()->SetIgnoreLayout(true);
    RectTransform::Of(fixed).SetAnchoredPosition({0, -50});
    Harness.Step();
    // Alone in the row, Fixed is centred at (1000 - 140) / 2 = 430. Its own vertical offset still
    // counts, 50 below the centred 70.
    EXPECT_THAT(Where(fixed), IsRect(430, 20, 140, 60));
    // A child that the layout ignores goes back to filling its whole parent, padding included.
    EXPECT_THAT(Where(three), IsRect(0, 0, 1000, 200));
}

TEST_F(LayoutTest, ACardGrowsAroundWrappedTextInOneFrameAndThenRests) {
    Node& card = Box(Root, "Card", {0, 0}, {500, 0});
    card.Add<ColumnLayout>().SetPadding(Insets::All(50));
    card.Add<FitToContent>();
    Node& row = card.AddChild("Row");
    row.Add<RowLayout>();
    Box(row, "Icon", {}, {100, 10});
    auto& text = row.AddChild("Text").Add<Text>();
    Node& button = Box(card, "Button", {}, {200, 100});
    text.SetText("Short");
    Harness.Step();
    // Padding takes 100 and the button 100, so one line of text is 50 high.
    EXPECT_THAT(Where(card), IsRect(0, 0, 500, 250));

    text.SetText("Something somewhat lengthier");
    Harness.Step();
    // The width has to be settled before the height: 500 less padding and icon leaves 300, in
    // which the text wraps to three lines, 150 high. Doing this in a single step is the point of
    // the test.
    EXPECT_THAT(Where(text.GetNode()), IsRect(150, 150, 300, 150));
    EXPECT_THAT(Where(button), IsRect(150, 50, 200, 100));
    EXPECT_FALSE(text.Overflows());

    const auto layouts = CanvasSystem::Instance().LayoutCount();
    // The same text, a new alpha and a moved card change no sizes, so none of them may cause a new
    // layout.
    text.SetText(std::string(text.GetText()));
    text.SetAlpha(0.5f);
    card.Get<RectTransform>()->SetAnchoredPosition({30, 30});
    Harness.Step(3);
    EXPECT_EQ(CanvasSystem::Instance().LayoutCount(), layouts);
}

TEST_F(LayoutTest, AGridThatChangedWhileHiddenIsLaidOutWhenShown) {
    Node& node = Box(Root, "Grid", {0, 0}, {400, 400});
    auto& grid = node.Add<GridLayout>();
    Harness.Step();
    node.SetActive(false);
    grid.SetColumns(2);
    grid.SetSpacing(20);
    grid.SetAlignment(align::kTopLeft);
    for (const char* name : {"A", "B", "C"}) node.AddChild(name);
    Harness.Step();
    node.SetActive(true);
    Harness.Step();
    EXPECT_THAT(Where(*node.Find("B")), IsRect(120, 300, 100, 100));
    // C opens the second row: 400 - 100 - 20 - 100 = 180.
    EXPECT_THAT(Where(*node.Find("C")), IsRect(0, 180, 100, 100));

    node.Find("A")->Destroy();
    Node& moved = *node.Find("B");
    moved.SetParent(&Root);
    Harness.Step();
    EXPECT_THAT(Where(*node.Find("C")), IsRect(0, 300, 100, 100));
    // Having left the grid, B drops the cell it was given and fills its new parent.
    EXPECT_THAT(Where(moved), IsRect(0, 0, 1080, 1920));
}

}  // namespace
}  // namespace halvane::engine
