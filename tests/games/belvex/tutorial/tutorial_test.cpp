/*
 * Checks the tutorial's hints in two settings: the hand and arrows over a level being played, and
 * a TutorialView made by itself and driven through its path callbacks. Movements that repeat are
 * awaited twice, since a single pass would not show that they start over.
 */
#include "games/belvex/belvex_fixture.h"
#include "games/belvex/tutorial/tutorial_view.h"
#include "support/tracked_events.h"
#include "util/assets/assets.h"

namespace halvane::belvex {
namespace {

using TutorialTest = test::BelvexFixture;

TEST_F(TutorialTest, TheHandAndTheArrowsShowOnTheFirstLevelsAndTheEndIsReportedOnce) {
    // The value is the last level index with hints, so levels 0 and 1 show them and level 2 does
    // not.
    PatchConfig("Belvex GameConfig", "TutorialLevels", 1);
    Play();
    EXPECT_TRUE(IsShown("TutorialHand") && IsShown("Arrow"));
    Press(OnDial(0));
    EXPECT_FALSE(IsShown("TutorialHand"));
    Release();
    EXPECT_TRUE(IsShown("TutorialHand"));
    EXPECT_EQ(Saves().GetInt("TutorialComplete"), 0);

    // Level 1 already saves the completion although its hints still show. Going back to level 0
    // brings the hints back, but must neither clear the saved value nor report the end again.
    for (const int level : {1, 2, 0}) {
        StartLevel(level);
        EXPECT_EQ(IsShown("TutorialHand"), level < 2);
        EXPECT_EQ(IsShown("Arrow"), level < 2);
        EXPECT_EQ(Saves().GetInt("TutorialComplete"), 1);
    }
    EXPECT_THAT(test::TrackedEvents(Log(), "TrackTutorialComplete"), testing::SizeIs(1));

    Tap("PauseButton");
    Advance(0.5f);
    EXPECT_FALSE(IsShown("TutorialHand"));
}

TEST_F(TutorialTest, TheHandSweepsClockwiseBelowTheRodAgainAndAgain) {
    Play();
    const engine::Node& hand = *FindShown("TutorialHand");
    for (int loop = 0; loop < 2; ++loop) {
        // The places are awaited in this order, which tests the direction: along the bottom,
        // clockwise runs from right to left, so x falls from 403.6 to 136.4.
        for (const Vector2 place : {Vector2(403.6f, 221.2f), Vector2(270, 193.5f), Vector2(136.4f, 221.2f)}) {
            EXPECT_TRUE(AdvanceUntil([&] { return glm::distance(Vector2(hand.Position()), place) < 4; }, 1.5f))
                << place.x;
        }
    }
}

TEST_F(TutorialTest, TheHandInTheWorldTracesItsPathUntilItIsRemoved) {
    Start();
    auto& view = Assets::InstantiateRequired<TutorialView>(false, "TutorialView");
    const engine::Node& node = view.GetNode();
    GameEntity& entity = Game().CreateEntity();
    EXPECT_FALSE(node.IsActive());

    view.OnAnyTutorialPath(entity, {{0, 0}, {2, 1}, {4, 0}});
    for (int loop = 0; loop < 2; ++loop) {
        // The path is flat, and the node is expected on it at z = -1. Being exactly at the start
        // again shows that a new loop began.
        EXPECT_TRUE(AdvanceUntil([&] { return node.Position() == Vector3(0, 0, -1); }));
        EXPECT_TRUE(AdvanceUntil([&] { return node.Position().x > 3.9f; }));
        EXPECT_EQ(view.Hand->Tint.a, 1);
        EXPECT_EQ(view.Hand->Sprite, view.FingerDownSprite);
    }
    view.OnAnyTutorialPathRemoved(entity);
    Advance(0.2f);
    EXPECT_FALSE(node.IsActive());
}

}  // namespace
}  // namespace halvane::belvex
