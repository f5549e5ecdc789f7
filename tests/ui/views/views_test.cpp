/*
 * Checks how views are made for entities, pooled, reused and destroyed. Requests and destruction
 * flags take effect on the next step, so ViewOf and Destroy each step the app once before the
 * outcome is looked at. Refs to views and entities turn false when their target is gone, which is
 * how the tests see an end without touching a dead object.
 */
#include "engine/render/camera.h"
#include "engine/scene/template.h"
#include "support/app_test.h"
#include "ui/effects/camera_view.h"
#include "ui/effects/effect_view.h"
#include "ui/effects/effects.h"
#include "ui/theme/theme_config.h"
#include "ui/views/view_factories.h"

namespace halvane::test {
namespace {

class ViewsTest : public FrameworkTest {
protected:
    ViewsTest() { Start(); }

    Ref<IView> ViewOf(GameEntity& entity) {
        Step();
        return entity.view().Value;
    }

    void Destroy(GameEntity& entity) {
        entity.isDestroyed(true);
        Step();
    }

    // The templates are members, so they are registered before the constructor's body starts the
    // app.
    const engine::TemplateRegistration _panel{"Panel", [](engine::Node& root) { root.Add<EngineView>(); }};
    const engine::TemplateRegistration _spark{"Spark", [](engine::Node& root) {
                                                  root.SetLocalPosition({1, 2, 3});
                                                  root.Add<EffectView>().Duration = 0.5f;
                                              }};
};

TEST_F(ViewsTest, AViewGoesWithItsEntityUnlessItIsPooled) {
    GameEntity& plain = CreateAppCanvasView(Game(), "Panel");
    GameEntity& first = CreateAppCanvasView(Game(), "Panel", true);
    GameEntity& second = CreateAppCanvasView(Game(), "Panel", true);
    const Ref<IView> plainView = ViewOf(plain), firstView = ViewOf(first), secondView = ViewOf(second);

    // The first view goes into the pool last and must come out first; the second stays inactive.
    for (GameEntity* entity : {&plain, &second, &first}) Destroy(*entity);
    EXPECT_FALSE(plainView);
    EXPECT_FALSE(firstView->GetNode().IsActive());

    // The pool is shared between canvases: a view from the app canvas is moved to the game canvas,
    // where it becomes the last child.
    EXPECT_EQ(ViewOf(CreateGameCanvasView(Game(), "Panel", true)), firstView);
    EXPECT_TRUE(firstView->GetNode().IsActive());
    EXPECT_FALSE(secondView->GetNode().IsActive());
    EXPECT_EQ(Game().gameCanvasEntity()->view().Value->GetNode().Children().back(), &firstView->GetNode());
}

TEST_F(ViewsTest, APoolSkipsViewsThatWentWithTheirParent) {
    GameEntity& parent = CreateAppCanvasView(Game(), "Panel");
    GameEntity& child = CreateCanvasView(Game(), "Panel", ViewOf(parent), true);
    Step();
    // The child goes first, so that its view lies in the pool, still under the parent, when the
    // parent is destroyed. The next request must not be handed that dead view.
    Destroy(child);
    Destroy(parent);

    EXPECT_TRUE(ViewOf(CreateAppCanvasView(Game(), "Panel", true)));
}

TEST_F(ViewsTest, AnUnknownTemplateGivesAnErrorAndNoView) {
    ExpectError("\"Nowhere\"");
    GameEntity& plain = CreateAppCanvasView(Game(), "Nowhere");
    GameEntity& pooled = CreateAppCanvasView(Game(), "Nowhere", true);

    // This step handles all three requests, so the two failures must not keep the good one from
    // getting its view.
    EXPECT_TRUE(ViewOf(CreateAppCanvasView(Game(), "Panel")));
    EXPECT_FALSE(plain.hasView());
    EXPECT_FALSE(pooled.hasView());
}

TEST_F(ViewsTest, AnEffectEndsByItselfAndIsReusedAtItsTemplatesPlace) {
    const ecs::EntityRef<GameEntity> effect = CreateEffect(Game(), "Spark", {.Position = Vector3(9)});
    const Ref<IView> view = ViewOf(*effect);
    EXPECT_EQ(view->GetNode().LocalPosition(), Vector3(9));
    // Longer than the 0.5 seconds that the template sets as the effect's duration.
    Advance(0.6f);
    EXPECT_FALSE(effect);

    EXPECT_EQ(ViewOf(CreateEffect(Game(), "Spark")), view);
    // Without a position in the request the reused view returns to the template's place and does
    // not stay at (9, 9, 9).
    EXPECT_EQ(view->GetNode().LocalPosition(), Vector3(1, 2, 3));
}

TEST_F(ViewsTest, AnEffectThatWasEndedEarlyGetsItsWholeTimeWhenReused) {
    GameEntity& early = CreateEffect(Game(), "Spark");
    Advance(0.3f);
    Destroy(early);

    const ecs::EntityRef<GameEntity> effect = CreateEffect(Game(), "Spark");
    // 0.3 + 0.4 seconds exceed the duration of 0.5, so the effect would be gone by now if the time
    // of its first use still counted.
    Advance(0.4f);

    EXPECT_TRUE(effect);
}

TEST_F(ViewsTest, AnEffectWhoseNodeIsDestroyedTakesItsEntityAlong) {
    const ecs::EntityRef<GameEntity> effect = CreateEffect(Game(), "Spark");

    ViewOf(*effect)->GetNode().Destroy();
    Step();

    EXPECT_FALSE(effect);
}

TEST_F(ViewsTest, ALinkedCameraFollowsTheTheme) {
    const Ref<IView> view = ViewOf(CreateCanvasView(Game(), "App Camera", nullptr));
    // The theme is swapped for a changed copy and not edited in place.
    const auto night = std::make_shared<IThemeConfig>(Config().theme());
    night->CameraBackgroundColor = Color::Hex(0x101020);

    Config().ReplaceThemeConfig(night);
    Step();

    EXPECT_EQ(dynamic_cast<CameraView&>(*view).Camera->BackgroundColor, Color::Hex(0x101020));
}

}  // namespace
}  // namespace halvane::test
