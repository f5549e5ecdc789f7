// What cameras, meshes, gradients and particles do without being drawn.
#include <gmock/gmock.h>

#include "engine/math/math.h"
#include "engine/render/camera.h"
#include "engine/render/gradient.h"
#include "engine/render/particle_system.h"
#include "engine/resources/resources.h"
#include "engine/scene/scene.h"
#include "support/engine_harness.h"

namespace halvane::engine {
namespace {

// Compares the camera's own conversion with the matrices worked out by hand. The camera is moved
// and turned about all three axes, so a swapped sign or axis cannot cancel out.
TEST(Camera, ScreenPointsAgreeWithTheProjection) {
    const test::EngineHarness harness;
    Node& node = Scene::Instance().CreateNode("Camera");
    auto& camera = node.Add<Camera>();
    node.SetPosition({1, 2, -10});
    node.SetRotation(FromEuler({10, -20, 5}));

    const Vector3 world(-2, 1, 3);
    for (const bool orthographic : {false, true}) {
        camera.Orthographic = orthographic;
        const Vector3 screen = camera.WorldToScreenPoint(world);
        const Vector4 clip = camera.Projection() * camera.WorldToView() * Vector4(world, 1);
        // Dividing by w brings the point to -1 to 1, and the rest maps that to 0 to kScreenSize.
        // In the orthographic case w is 1.
        EXPECT_LT(glm::distance(Vector2(screen), (Vector2(clip) / clip.w + 1.0f) / 2.0f * kScreenSize), 0.01f);
        // The way back needs the depth that the screen point carries in z.
        EXPECT_LT(glm::distance(camera.ScreenToWorldPoint(screen), world), 0.001f);
    }
}

TEST(Camera, TheLastEnabledIsTheMainOne) {
    test::EngineHarness harness;
    auto& app = Scene::Instance().CreateNode("App").Add<Camera>();
    auto& game = Scene::Instance().CreateNode("Game").Add<Camera>();
    EXPECT_EQ(Camera::Main(), &game);
    // Destruction waits for the end of the frame, hence the step. Deactivation, below, counts at
    // once.
    game.GetNode().Destroy();
    harness.Step();
    EXPECT_EQ(Camera::Main(), &app);
    app.GetNode().SetActive(false);
    EXPECT_EQ(Camera::Main(), nullptr);
}

TEST(Mesh, AppendingMovesVerticesNormalsAndIndices) {
    // Clockwise as seen by a viewer who looks along kForward, so the normal points back at him.
    Mesh facingViewer{.Vertices = {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}}, .Triangles = {0, 1, 2}};
    facingViewer.RecalculateNormals();
    EXPECT_EQ(facingViewer.Normals[0], -kForward);

    Mesh both = facingViewer;
    // Set after the copy, so "both" has no colours of its own. Appending must fill in white for
    // its three vertices, or the appended colours would land on the wrong ones.
    facingViewer.Colors.assign(3, kBlack);
    // Vertex 4 is (0, 1, 0): doubled it is (0, 2, 0), turned about kRight (0, 0, 2), and moved (5,
    // 0, 2). Its normal turns from -kForward to kUp and keeps length 1 despite the scale. The
    // appended indices move up by the 3 vertices already there.
    both.Append(facingViewer, ComposeTransform({5, 0, 0}, AngleAxis(90, kRight), Vector3(2)));
    EXPECT_THAT(both.Triangles, testing::ElementsAre(0, 1, 2, 3, 4, 5));
    EXPECT_LT(glm::distance(both.Vertices[4], Vector3(5, 0, 2)), 1e-5f);
    EXPECT_LT(glm::distance(both.Normals[4], kUp), 1e-5f);
    EXPECT_THAT(both.Colors, testing::ElementsAre(kWhite, kWhite, kWhite, kBlack, kBlack, kBlack));
}

TEST(Gradient, BlendsBetweenItsKeysAndHoldsBeyondThem) {
    // Colour and alpha have separate keys. At 0.5 the colour is halfway from 0.25 to 0.75 and the
    // alpha halfway from 0 to 1, so all four channels are 0.5.
    const Gradient gradient{{{kBlack, 0.25f}, {kWhite, 0.75f}}, {{1, 0}, {0, 1}}};
    EXPECT_EQ(gradient.Evaluate(-1), kBlack);
    EXPECT_EQ(gradient.Evaluate(0.5f), (Color{0.5f, 0.5f, 0.5f, 0.5f}));
    EXPECT_EQ(gradient.Evaluate(1), kWhite.WithAlpha(0));
    // Without keys a gradient is opaque white.
    EXPECT_EQ(Gradient().Evaluate(0.5f), kWhite);
}

TEST(Material, AValueOutOfRangeIsNamed) {
    const test::EngineHarness harness;
    harness.WriteAsset("materials/Gold.json", R"({"BaseColor": "#ff0000", "Metallic": 1})");
    harness.WriteAsset("materials/Bad.json", R"({"Rim": 3})");
    EXPECT_EQ(Resources::Instance().Load<Material>("Gold")->Metallic, 1);
    // The message must name both the file and the field, so that whoever edits the asset can find
    // the value.
    EXPECT_THAT([] { Resources::Instance().Load<Material>("Bad"); },
                testing::ThrowsMessage<ResourceError>(testing::HasSubstr("materials/Bad.json: Rim")));
}

TEST(ParticleSystem, BurstsAgainWhenReusedAndStaysBounded) {
    test::EngineHarness harness;
    Node& node = Scene::Instance().CreateNode("Confetti");
    auto& particles = node.Add<ParticleSystem>();
    particles.BurstOnEnable = 20;
    particles.MaxParticles = 50;
    harness.Step(2);
    EXPECT_EQ(particles.ParticleCount(), 20u);
    // Only 30 of the 1000 fit beside the 20 already alive.
    particles.Emit(1000);
    EXPECT_EQ(particles.ParticleCount(), 50u);

    // Switching the node off and on drops the old 50 and bursts afresh. Were they kept, the count
    // would stay at 50.
    node.SetActive(false);
    node.SetActive(true);
    harness.Step();
    EXPECT_EQ(particles.ParticleCount(), 20u);
    // After the longest lifetime no particle can be left.
    harness.Advance(particles.Lifetime.Max);
    EXPECT_EQ(particles.ParticleCount(), 0u);
}

}  // namespace
}  // namespace halvane::engine
