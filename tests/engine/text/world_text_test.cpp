/*
 * Renders one letter through an orthographic camera and reads single pixels back, which shows the
 * place, direction and tint of text in the world. The node is one unit, so a hundred pixels, right
 * of the centre.
 */
#include "engine/text/world_text.h"

#include <gmock/gmock.h>

#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/resources/resources.h"
#include "engine/scene/scene.h"
#include "support/engine_harness.h"

namespace halvane::engine {
namespace {

TEST(WorldTextTest, IsDrawnUprightAroundItsNode) {
    test::EngineHarness harness;
    auto& camera = Scene::Instance().CreateNode("Camera").Add<Camera>();
    camera.Orthographic = true;
    camera.OrthographicSize = 4.8f;  // a hundred pixels to the unit
    auto& text = Scene::Instance().CreateNode("Word").Add<WorldText>();
    text.GetNode().SetPosition({1, 0, 10});
    text.Block.SetFont(Resources::Instance().Load<Font>("Quicksand-Bold"));
    text.Block.SetStyle({.Size = 200});
    text.Tint = Color::Hex(0xff0000);
    text.Block.SetSource("L");

    const auto picture = Renderer::Instance().CaptureScreen();
    const Pixel red{255, 0, 0, 255}, black{0, 0, 0, 255};
    // The red points lie on the stem and the foot of the L. The black one is in the open corner
    // above the foot, which a mirrored or upturned letter would fill.
    EXPECT_EQ(picture->At(342, 430), red);
    EXPECT_EQ(picture->At(400, 542), red);
    EXPECT_EQ(picture->At(400, 430), black);
}

}  // namespace
}  // namespace halvane::engine
