/*
 * Checks that lighting and physics configs reach the renderer, the physics engine and the scene.
 * The game contributes only the two features; the test loads the configs from JSON files, puts
 * them into the Config context itself and steps once after each replacement to let the features
 * react.
 */
#include "app/config/lighting_config.h"
#include "app/config/physics_config.h"
#include "app/environment/environment_features.h"
#include "engine/physics/physics.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"
#include "support/app_test.h"
#include "ui/views/engine_view.h"

namespace halvane::test {
namespace {

using EnvironmentTest = AppTest;

TEST_F(EnvironmentTest, AGamesConfigsReachTheEngine) {
    const engine::TemplateRegistration light("A Directional Light", [](engine::Node& root) { root.Add<EngineView>(); });
    WriteAsset("configs/Physics.json", R"({"Gravity3D": {"x": 0, "y": -30, "z": 0}, "Gravity2D": {"x": 1, "y": 2}})");
    WriteAsset("configs/Lighting.json", R"({"UseDirectionalLight": true, "AmbientColor": "#ff0000", "Fog": true,
        "FogColor": "#000000", "FogMode": "Exponential", "Density": 0.5, "FogStart": 1, "FogEnd": 2})");
    UseGames({TestGame("A", [](ecs::Feature& feature, Contexts& contexts) {
        feature.Add<LightingFeature>(contexts);
        feature.Add<PhysicsFeature>(contexts);
    })});
    Start();
    // The Ref turns false once its node is destroyed, so a light found earlier can be tested after
    // a later replacement.
    const auto findLight = [] { return Ref<engine::Node>(engine::Scene::Instance().Find("A Directional Light")); };
    const auto lighting = LoadConfig<PrefabLightingConfig>(true, "Lighting");

    Config().ReplacePhysicsConfig(LoadConfig<PrefabPhysicsConfig>(true, "Physics"));
    Config().ReplaceLightingConfig(lighting);
    Step();
    const auto firstLight = findLight();
    EXPECT_TRUE(firstLight);
    EXPECT_EQ(engine::Physics::Instance().Gravity(), Vector3(0, -30, 0));
    EXPECT_EQ(engine::Renderer::Instance().Settings().FogMode, engine::FogMode::Exponential);

    // Replacing the config with the same object still counts as a change: the old light goes and a
    // new one takes its place.
    Config().ReplaceLightingConfig(lighting);
    Step();
    EXPECT_FALSE(firstLight);
    EXPECT_TRUE(findLight());

    // The object is edited in place, and the replacement below is what passes the edits on to the
    // engine.
    lighting->UseDirectionalLight = false;
    lighting->AmbientColor = kWhite;
    Config().ReplaceLightingConfig(lighting);
    Step();
    EXPECT_FALSE(findLight());
    EXPECT_EQ(engine::Renderer::Instance().Settings().AmbientColor, kWhite);
}

}  // namespace
}  // namespace halvane::test
