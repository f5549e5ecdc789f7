/*
 * Checks the helpers that work on live nodes: bounds gathered from a node and its children,
 * components fetched or added, and the edges of a rectangle set one by one.
 */
#include "util/scene_objects.h"

#include <gmock/gmock.h>

#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "support/engine_harness.h"

namespace halvane {
namespace {

struct SceneObjectsTest : testing::Test {
    // Members are constructed in this order, so the harness is up before Root's initializer asks
    // for the scene.
    test::EngineHarness Harness;
    engine::Node& Root = engine::Scene::Instance().CreateNode("Root");
};

TEST_F(SceneObjectsTest, BoundsCoverTheCollidersSeenFromAbove) {
    Root.Add<engine::BoxCollider>();
    engine::Node& child = Root.AddChild("Child");
    child.SetPosition({-2, 9, 4});
    child.Add<engine::BoxCollider>();
    // The child's box covers x -2.5 to -1.5 and z 3.5 to 4.5; joined with the root's own, that is
    // 3 by 5 from (-2.5, -0.5). The height of 9 plays no part.
    EXPECT_EQ(GetBounds(Root), (Rect{{-2.5f, -0.5f}, {3, 5}}));
}

TEST_F(SceneObjectsTest, ListsOfBehavioursAreSetTogether) {
    auto& renderer = GetOrAddComponent<engine::MeshRenderer>(Root);
    EXPECT_EQ(&GetOrAddComponent<engine::MeshRenderer>(Root), &renderer);
    engine::PropertyBlock block;
    block.Set(engine::kBaseColorProperty, kBlack);
    SetPropertyBlock(std::array{&renderer}, block);
    SetEnabled(std::array{&renderer}, false);
    EXPECT_EQ(renderer.Properties.Get<Color>(engine::kBaseColorProperty), kBlack);
    EXPECT_FALSE(renderer.IsRunning());
}

TEST_F(SceneObjectsTest, EachEdgeMovesInwardsAlone) {
    auto& rect = engine::RectTransform::Of(Root);
    SetLeft(rect, 1);
    SetRight(rect, 2);
    SetTop(rect, 3);
    SetBottom(rect, 4);
    EXPECT_EQ(rect.OffsetMin(), Vector2(1, 4));
    // Right and top are stored negated, because moving inwards from those edges means going down
    // the axis.
    EXPECT_EQ(rect.OffsetMax(), Vector2(-2, -3));
}

}  // namespace
}  // namespace halvane
