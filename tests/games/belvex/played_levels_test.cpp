// The automated players in the app that they are lent to. tools/auto_player proves the shipped levels with them.
#include "games/belvex/belvex_fixture.h"
#include "support/player/play.h"

namespace halvane::test {
namespace {

using PlayedLevelsTest = BelvexFixture;

TEST_F(PlayedLevelsTest, ALevelIsLostAndThenWonThroughThePointer) {
    Play();
    EXPECT_EQ(LoseLevel(*this).Stars, 0);
    LevelService::StartCurrentLevel();
    EXPECT_EQ(WinLevel(*this).Stars, 3);
}

// It copies the hand's path and easing, so it is held to the hand that the game shows.
TEST_F(PlayedLevelsTest, TheNewcomerSweepsWhereTheHandDoes) {
    Play();
    const engine::Node& hand = *FindShown("TutorialHand");
    Press(OnDial(0));
    Release();  // which starts the hand again, in a frame that it has already moved in
    const Newcomer newcomer;
    for (float seconds = FrameTime(); seconds < 1.5f; seconds += FrameTime()) {
        ASSERT_TRUE(newcomer.Finger(seconds)) << seconds;
        EXPECT_LT(glm::distance(*newcomer.Finger(seconds), Vector2(hand.Position())), 0.01f) << seconds;
        Step();
    }
    EXPECT_FALSE(newcomer.Finger(1.6f));
    EXPECT_LT(glm::distance(*Newcomer{.Pace = 3}.Finger(0.3f), *newcomer.Finger(0.9f)), 0.01f);
}

TEST_F(PlayedLevelsTest, ACoveredRodIsReported) {
    Start();
    EXPECT_THROW(WinLevel(*this), std::runtime_error);
}

}  // namespace
}  // namespace halvane::test
