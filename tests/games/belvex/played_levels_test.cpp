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

// Degrees that a player turns the rod in that many seconds, at that frame rate.
float Turned(Player player, float seconds, float frameRate = 60) {
    float degrees = 0;
    for (int frame = 0; static_cast<float>(frame) < seconds * frameRate; ++frame) {
        degrees += player(Sight{}, 1 / frameRate) / frameRate;
    }
    return degrees;
}

// A try that turns the wrong way, or a slower try that is not slower, would leave the ramp's count meaningless.
TEST(BlindPlayersTest, TryTheHandsWayThenTheOtherThenTheHandsWayMoreSlowly) {
    for (const BlindPlayer& player : BlindPlayers()) {
        SCOPED_TRACE(player.Name);
        const AnyPlayer first = player.ForTry(kTries[0]), other = player.ForTry(kTries[1]),
                        slower = player.ForTry(kTries[2]);
        if (const auto* newcomer = std::get_if<Newcomer>(&first)) {
            const Newcomer& reversed = std::get<Newcomer>(other);
            const float sweep = 1.5f / newcomer->Pace;
            EXPECT_LT(glm::distance(*reversed.Finger(0.2f * sweep), *newcomer->Finger(0.8f * sweep)), 0.01f);
            EXPECT_FLOAT_EQ(std::get<Newcomer>(slower).Pace, newcomer->Pace * 0.8f);
            continue;
        }
        const float turned = Turned(std::get<Player>(first), 10);
        EXPECT_LT(turned, -5);
        EXPECT_NEAR(Turned(std::get<Player>(other), 10), -turned, 0.01f);
        EXPECT_NEAR(Turned(std::get<Player>(slower), 10) / turned, 0.8f, 0.1f);
    }
}

// At every frame rate a step ends where it should, so a stepper never creeps further than its steps.
TEST(BlindPlayersTest, AStepperTurnsByItsStepAndThenRests) {
    for (const float frameRate : {30.0f, 60.0f, 144.0f}) {
        for (const float step : {0.1f, 0.25f, 1.0f}) {
            SCOPED_TRACE(fmt::format("{} rad at {} frames a second", step, frameRate));
            const float stepSeconds = step / 2;
            EXPECT_NEAR(Turned(Stepper(step, 2, 1), stepSeconds + 0.5f, frameRate), glm::degrees(step), 1e-3f);
            EXPECT_NEAR(Turned(Stepper(step, -2, 1), 3 * (stepSeconds + 1) + stepSeconds + 0.5f, frameRate),
                        -4 * glm::degrees(step), 1e-3f);
        }
    }
}

TEST_F(PlayedLevelsTest, ACoveredRodIsReported) {
    Start();
    EXPECT_THROW(WinLevel(*this), std::runtime_error);
}

}  // namespace
}  // namespace halvane::test
