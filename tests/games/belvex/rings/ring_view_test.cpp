/*
 * Plays the game through its fixture and checks rings from the outside: when a ring off the rod
 * counts as failed or solved, and how it looks and sounds. The tests change state by moving a
 * ring's node or replacing a component, let frames pass, and then read flags, events, recorded
 * sounds and meshes. Listeners and sound logs are created just before the part they observe, so
 * that they hold nothing from earlier frames.
 */
#include "games/belvex/rings/ring_view.h"

#include "games/belvex/belvex_fixture.h"
#include "games/belvex/config/belvex_config.h"
#include "games/belvex/rings/ring_effect.h"
#include "games/belvex/rings/ring_events.h"
#include "support/sound_log.h"
#include "ui/effects/effects.h"

namespace halvane::belvex {
namespace {

using RingTest = test::BelvexFixture;

TEST_F(RingTest, ARingThatRollsInLateTurnsALossIntoAWin) {
    Play();
    SpillOntoFloor();
    GameEntity& ring = Rings()[2];
    ASSERT_TRUE(AdvanceUntil([&] { return ring.isBelvexOffTheRod(); }));
    EXPECT_EQ(NodeOf(ring).Parent(), nullptr);
    // The two readings bracket a grace time of about two seconds: not failed 1.9 s after leaving
    // the rod, failed by 2.1 s.
    Advance(1.9f);
    EXPECT_FALSE(ring.isBelvexFail());
    Advance(0.2f);
    EXPECT_TRUE(ring.isBelvexFail());
    ASSERT_TRUE(AdvanceUntil([] { return Game().isLevelFailed(); }));
    Step(2);

    const Trackable owner;
    std::vector<int> perfect;
    RingEvents::AddOnPerfect(owner, [&](int id) { perfect.push_back(id); });
    const test::SoundLog sounds;
    // The level has already been lost here. Moving the ring down to y = -10 must still solve it
    // and clear its fail flag.
    NodeOf(ring).SetPosition({0, -10, 0});
    Advance(0.1f);
    EXPECT_TRUE(ring.isBelvexSolved() && !ring.isBelvexFail());
    EXPECT_THAT(perfect, testing::ElementsAre(2));
    EXPECT_EQ(Game().ringInHole().Value, 1);
    EXPECT_THAT(sounds.Sounds(),
                testing::Contains(testing::FieldsAre("RingInHole", "RingAudioSource", 0.5f, testing::_)));

    Advance(1.1f);
    EXPECT_TRUE(Game().isLevelComplete());
    // The win does not wipe out the loss before it, which stays counted.
    EXPECT_EQ(Game().currentLevelMetaData().Data.Fails, 1);
}

TEST_F(RingTest, ALoneRingHasTheGradientZero) {
    Start();
    StartLevel(2);
    // One ring is the edge case: a share taken over the count less one would divide zero by zero.
    EXPECT_EQ(Rings()[0].belvexRingGradient().Value, 0);
}

TEST_F(RingTest, WearsTheSelectedRingSkinInItsOwnColour) {
    Start();
    StartLevel(3);
    const auto visuals = [] { return NodeOf(Rings()[9]).GetAllInChildren<RingVisual>(); };
    const Ref<RingVisual> first = visuals().at(0);

    // A selection of another type must leave the ring's visual alone, so the reference taken above
    // has to stay alive.
    Game().CreateEntity().AddSkinSelected("Color", "Chrome");
    Step();
    EXPECT_TRUE(first);

    Game().GetEntityWithSkinSelected("Ring")->ReplaceSkinSelected("Ring", "Chrome");
    Step();
    EXPECT_FALSE(first);
    ASSERT_EQ(visuals().size(), 1);
    const auto& colors = Config().belvex().RingColors;
    // Ring 9 is past the end of a short palette, so its index wraps round; with four colours it
    // would get colour 1.
    EXPECT_EQ(visuals()[0]->MeshRenderer->Properties.Get<Color>(RingVisual::ColorKey), colors[9 % colors.size()]);
}

TEST_F(RingTest, AVisualIsMadeToTheRingsMeasure) {
    Start();
    RingVisual& visual = *NodeOf(Rings()[0]).GetAllInChildren<RingVisual>().at(0);
    visual.SetRadii({.Big = 2, .Small = 0.5f});
    Vector3 extent{};
    // Takes the largest value on each axis separately. The ring lies in the xy plane, so y shows
    // Big and z shows Small.
    for (const Vector3 vertex : visual.MeshRenderer->Mesh->Vertices) extent = glm::max(extent, vertex);
    EXPECT_NEAR(extent.y, 2, 0.05f);
    EXPECT_NEAR(extent.z, 0.5f, 0.05f);
}

TEST_F(RingTest, TheRingSoundNeedsMoreThanTenAndThenRestsAMoment) {
    Start();
    const test::SoundLog sounds;
    // 10 is too little, 11 plays, and 400 falls into the rest that follows, so one clip is
    // expected.
    for (const int amount : {10, 11, 400}) {
        Game().ReplaceBelvexRingSound(amount);
        Step();
    }
    ASSERT_THAT(sounds.Clips(), testing::ElementsAre("Ring"));
    EXPECT_FLOAT_EQ(sounds.Sounds()[0].Volume, 0.022f);

    Advance(0.1f);
    Game().ReplaceBelvexRingSound(400);
    Step();
    // In proportion to 11 giving 0.022, an amount of 400 would give 0.8; 0.5 shows that the volume
    // is held down.
    EXPECT_EQ(sounds.Sounds().back().Volume, 0.5f);
}

TEST_F(RingTest, TheRingEffectSwellsInItsColourAndFades) {
    Start();
    const Color red{1, 0, 0};
    const GameEntity& entity = CreateEffect(Game(), "RingEffect", {.Color = red});
    Advance(0.15f);
    const RingEffect& effect = *NodeOf(entity).Get<RingEffect>();
    EXPECT_GT(effect.Ring1.Sprite->Tint.a, 0.9f);
    EXPECT_EQ(effect.ParticleSystem->ParticleCount(), 30);
    Advance(0.7f);
    EXPECT_EQ(effect.Ring2.Sprite->Tint, red.WithAlpha(0));
    EXPECT_EQ(effect.Ring2.Sprite->GetNode().LocalScale(), effect.Ring2.EndScale);
}

}  // namespace
}  // namespace halvane::belvex
