/*
 * Checks the order in which an app becomes ready: pre-services, services and preloaded scenes. The
 * fixture assembles only the startup features and runs them by hand, with RunFrame() stepping the
 * engine before the systems so that they see its progress in the same frame.
 */
#include <gtest/gtest.h>

#include "app/startup/barrier_systems.h"
#include "app/startup/pending_step.h"
#include "app/startup/scene_feature.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"
#include "support/engine_harness.h"

namespace halvane::test {
namespace {

class StartupTest : public testing::Test {
protected:
    StartupTest() {
        _systems.Add<SceneFeature>(_contexts);
        _systems.Add<StartupBarriersFeature>(_contexts);
        AddAppInitializedSystem(_systems, _contexts);
    }

    void RunFrame() {
        _engine.Step();
        _systems.Execute();
    }

    EngineHarness _engine;
    Contexts _contexts;
    // This refers into `_contexts` and so has to be declared after it.
    AppContext& _app = _contexts.app;
    ecs::Feature _systems;
};

TEST_F(StartupTest, EachBarrierWaitsForAllOfItsOwnSteps) {
    PendingStep consent(_app, StartupBarrier::PreServices);
    PendingStep ads(_app, StartupBarrier::Services);
    PendingStep analytics(_app, StartupBarrier::Services);
    // The steps are held before Initialize() because a barrier with nothing pending opens right
    // there, as the next test shows for the services.
    for (PendingStep* step : {&consent, &ads, &analytics}) step->Hold();
    _app.areAllScenesPreloaded(true);
    _systems.Initialize();
    EXPECT_FALSE(_app.areAllPreServicesInitialized());

    consent.Release();
    ads.Release();
    // Releasing a step twice must not count for another one: the services still wait for
    // analytics.
    ads.Release();
    RunFrame();
    EXPECT_TRUE(_app.areAllPreServicesInitialized());
    EXPECT_FALSE(_app.areAllServicesInitialized());

    analytics.Release();
    RunFrame();
    EXPECT_TRUE(_app.isAppInitialized());
}

TEST_F(StartupTest, TheAppWaitsForTheConfiguredScenes) {
    const engine::TemplateRegistration first("Scene 1", [](engine::Node&) {});
    const engine::TemplateRegistration second("Scene 2", [](engine::Node&) {});
    // The end index is excluded, so 1 to 3 means Scene 1 and Scene 2.
    _engine.WriteAsset("configs/Scene Config.json", R"({"StartIndex": 1, "EndIndex": 3})");
    _systems.Initialize();
    ASSERT_TRUE(_app.areAllServicesInitialized());

    _app.doInitializeServices(true);
    RunFrame();
    RunFrame();
    EXPECT_TRUE(engine::Scene::Instance().Find("Scene 1"));
    // Finding the first scene is not enough; the app becomes ready one frame later, with both
    // scene entities present and no progress entities left.
    EXPECT_FALSE(_app.isAppInitialized());

    RunFrame();
    EXPECT_TRUE(_app.isAppInitialized());
    EXPECT_EQ(_app.GetGroup(AppMatcher::Scene()).Count(), 2);
    EXPECT_TRUE(_app.GetGroup(AppMatcher::Progress()).IsEmpty());
    EXPECT_TRUE(_engine.Log().Errors().empty());
}

}  // namespace
}  // namespace halvane::test
