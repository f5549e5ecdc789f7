/*
 * Checks that views, backgrounds and cameras respect the borders that the platform reports around
 * the safe part of the screen. Each case sets the borders, restarts the app, and measures
 * positions in screen pixels, with y counted from the bottom.
 */
#include "../widget_fixture.h"
#include "engine/render/camera.h"
#include "ui/safe_area/safe_area_fitters.h"
#include "ui/safe_area/safe_area_util.h"

namespace halvane::test {
namespace {

class SafeAreaTest : public WidgetFixture {
protected:
    void RestartWithBorders(float top, float bottom) {
        // Position and size: borders of 100 and 35 give a start of 35 and a height of 825, so the
        // safe part ends at 860. It is set before the restart so that the app comes up with it.
        Platform().SafeRect = {{0, bottom}, {540, 960 - top - bottom}};
        Restart();
    }
};

TEST_F(SafeAreaTest, MeasuresTheBordersAndIgnoresAnImplausibleOne) {
    EXPECT_EQ(App().safeAreaFactor().RequiredCanvasSize, Vector2(1080, 1920));
    EXPECT_EQ(SafeAreaUtil::CalculatePhysicalHeight(150.9f), 150);

    // One pixel over the largest border believed; 300, below, is accepted.
    RestartWithBorders(301, 0);
    EXPECT_EQ(App().safeArea().Top, 0);

    RestartWithBorders(300, 20);
    EXPECT_EQ(App().safeArea().Top, 300);
    // The 640 added to 1920 is twice the 320 pixels of border, as 1080 units lie across 540
    // pixels.
    EXPECT_EQ(App().safeAreaFactor().RequiredCanvasSize, Vector2(1080, 2560));
    EXPECT_EQ(SafeAreaUtil::CalculatePhysicalHeight(100), 266);
}

TEST_F(SafeAreaTest, ContentKeepsClearOfTheBordersAndABackgroundCoversThem) {
    RestartWithBorders(100, 35);
    UiBackground* background = nullptr;
    engine::Node& content = Build([&](Builder& ui) { background = ui.Background(); });

    const Rect safe = engine::RectTransform::Of(content).ScreenRect();
    EXPECT_NEAR(safe.Min().y, 35, 0.5f);
    EXPECT_NEAR(safe.Max().y, 860, 0.5f);
    const Rect covered = background->GetRect().ScreenRect();
    EXPECT_NEAR(covered.Min().y, 0, 1);
    EXPECT_NEAR(covered.Max().y, 960, 1);
}

TEST_F(SafeAreaTest, ACameraShowsItsWholeViewInTheSafePart) {
    RestartWithBorders(120, 40);
    engine::Node& node = engine::Scene::Instance().CreateNode("Camera");
    auto& camera = node.Add<engine::Camera>();
    camera.Orthographic = true;
    node.Add<SafeAreaCamera>();
    // The fitter needs a frame to adjust the camera before it is measured.
    Step();
    // The points 5 above and below the centre are the edges of the view. They land at 960 - 120 =
    // 840 and at 40.
    EXPECT_NEAR(camera.WorldToScreenPoint({0, 5, 10}).y, 840, 0.01f);
    EXPECT_NEAR(camera.WorldToScreenPoint({0, -5, 10}).y, 40, 0.01f);
}

}  // namespace
}  // namespace halvane::test
