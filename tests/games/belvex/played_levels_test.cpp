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

TEST_F(PlayedLevelsTest, ACoveredRodIsReported) {
    Start();
    EXPECT_THROW(WinLevel(*this), std::runtime_error);
}

}  // namespace
}  // namespace halvane::test
