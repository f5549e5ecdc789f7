/*
 * Plays the game through the fixture and reads back what the player would see: the camera, the
 * hole, the arrows, confetti and praise. A test changes the state through Game() or calls the view
 * directly, then looks at the scene. Effects take time, so their tests advance to chosen moments
 * on either side of a change.
 */
#include "games/belvex/field/level_view.h"

#include "engine/render/camera.h"
#include "games/belvex/belvex_fixture.h"
#include "games/belvex/config/belvex_config.h"
#include "games/belvex/field/perfect_view.h"

namespace halvane::belvex {
namespace {

class LevelViewTest : public test::BelvexFixture {
protected:
    static LevelView& View() { return *NodeOf(*Game().belvexLevelEntity()).Get<LevelView>(); }
    static Vector3 Eye() { return engine::Camera::Main()->GetNode().Position(); }
};

TEST_F(LevelViewTest, TheCameraAndTheFloorFitTheLevelAndTheSafeArea) {
    Start();
    EXPECT_NEAR(Eye().z, -26.57f, 0.01f) << "a small level is shown as one of 11.1";
    EXPECT_EQ(Eye().y, -3);

    Game().ReplaceLevelBounds(Bounds{{5, 5, 0}, Vector3(19)});
    Step();
    EXPECT_NEAR(Eye().z, -43.91f, 0.01f);
    // The hole lies at 1 minus the size, 1 - 19 = -18, and stays in the middle although the bounds
    // are centred on (5, 5).
    EXPECT_EQ(View().Hole->Position(), Vector3(0, -18, 0));

    App().ReplaceSafeArea(192, 96, 0, 0);
    View().SetCamera(19, Vector3(0));
    EXPECT_NEAR(Eye().z, -38.60f / 0.7f, 0.01f);
}

TEST_F(LevelViewTest, TheHoleAnswersInTheRingsColour) {
    Play();
    Game().ReplaceRingInHole(0, 4);
    Advance(0.1f);
    const Color color = Config().belvex().RingColor(4);
    EXPECT_EQ(View().ConfettiParticleSystem->ParticleCount(), 20);
    EXPECT_GT(View().SpriteRenderer->Tint.a, 0.9f);
    Advance(0.6f);
    EXPECT_EQ(View().SpriteRenderer->Tint, color.WithAlpha(0));
}

TEST_F(LevelViewTest, AWinHidesTheArrowsAndFiresTheCannonsHalfASecondLater) {
    Play();
    Game().isLevelComplete(true);
    // The cannons are due at 0.5 seconds: 0.4 falls just before that, and the further 0.2 below
    // reaches 0.6.
    Advance(0.4f);
    EXPECT_FALSE(IsShown("Arrow"));
    EXPECT_EQ(View().LevelCompleteParticleSystems[0]->ParticleCount(), 0);
    Advance(0.2f);
    for (const auto* cannon : View().LevelCompleteParticleSystems) EXPECT_EQ(cannon->ParticleCount(), 20);
}

TEST_F(LevelViewTest, AWordOfPraiseFloatsUpAndGoes) {
    Play();
    View().PerfectRing(0);
    Advance(0.5f);
    const Ref<engine::Node> word = FindShown("PerfectView");
    ASSERT_TRUE(word);
    EXPECT_GT(word->Position().y, -7.5f);
    EXPECT_THAT(word->Get<PerfectView>()->Text->Text(), testing::MatchesRegex("[A-Z][^,]+"));
    Advance(0.5f);
    // The reference turns false once the node is gone, so a word that was merely hidden would fail
    // here.
    EXPECT_FALSE(word);
}

}  // namespace
}  // namespace halvane::belvex
