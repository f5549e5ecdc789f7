/*
 * Checks the stars during a level and at its end by solving rings through their flags. The counter
 * shows until the fifth of ten rings is solved, and then the stars take its place. A win with
 * fewer than three stars offers a replay for a video, which a perfect win does not.
 */
#include "games/belvex/ui/star_view.h"
#include "meta/level_end/level_end_fixture.h"
#include "support/sound_log.h"

namespace halvane::belvex {
namespace {

class StarsTest : public test::LevelEndFixture {
protected:
    int LitStars(std::string_view name) const {
        // A lit star wears the second sprite.
        const auto isLit = [](const StarView* star) { return star->StarImage->GetSprite() == star->StarSprites[1]; };
        const engine::Node* const node = FindShown(name);
        // A display that is not shown gives 0 as well, just like one with no star lit.
        return node ? static_cast<int>(std::ranges::count_if(node->GetAllInChildren<StarView>(), isLit)) : 0;
    }

    // The number is a total and not an increase: Solve(8) after Solve(5) adds three rings.
    void Solve(int rings) {
        for (int i = 0; i < rings; ++i) Rings()[i].isBelvexSolved(true);
        Advance(1);
    }
};

TEST_F(StarsTest, TheCounterGivesWayToTheStarsAndReturnsWithTheNextLevel) {
    Play();
    EXPECT_EQ(TextOf("RingCount"), "0/1");
    StartLevel(3);
    Solve(4);
    EXPECT_EQ(TextOf("RingCount"), "4/5");
    EXPECT_FALSE(IsShown("StarsDisplay/Stars"));
    ExpectToFit("StarsDisplay", "Counter");

    test::SoundLog log;
    // 5 rings light the first star and 8 the second, while 9 light none, so two sounds are
    // expected, the second one higher.
    for (const int rings : {5, 8, 9}) Solve(rings);
    Photograph(*this, "Stars");
    EXPECT_FALSE(IsShown("Counter"));
    EXPECT_EQ(LitStars("StarsDisplay"), 2);
    std::vector<float> pitches;
    for (const test::PlayedSound& sound : log.Sounds()) {
        if (sound.Clip == "Star") pitches.push_back(sound.Pitch);
    }
    EXPECT_THAT(pitches, testing::ElementsAre(1, testing::FloatEq(1.255f)));

    // A level that starts while a star is still lighting up.
    Rings()[9].isBelvexSolved(true);
    Step();
    StartLevel(1);
    EXPECT_EQ(TextOf("RingCount"), "0/2");
    EXPECT_EQ(LitStars("StarsDisplay"), 0);
}

TEST_F(StarsTest, AnImperfectWinCanBePlayedAgainForAVideo) {
    Play();
    StartLevel(3);
    Win(5);
    EXPECT_EQ(LitStars("StarRestart"), 1);
    Tap("StarRestartButton");
    // A video closed early earns no replay, so the level stays won and the button can be tapped
    // again.
    CloseVideoEarly(*this);
    Advance(1);
    EXPECT_TRUE(Game().isLevelComplete());

    Tap("StarRestartButton");
    WatchVideo(*this);
    Advance(1.2f);
    EXPECT_FALSE(IsShown(kCompletePopup));
    EXPECT_FALSE(IsDecided());
    EXPECT_EQ(LevelService::CurrentLevel(), 3);
    // The first win's reward is kept, and the replay adds nothing to it.
    EXPECT_EQ(Balance(), kReward);

    Win();
    EXPECT_FALSE(IsShown("StarRestartButton"));
    EXPECT_EQ(LitStars("FinalStars"), 3);
    // Clicks the place of the hidden button, which must not start an ad.
    Click(FindShown(kCompletePopup)->Find("StarRestartButton")->Position());
    EXPECT_FALSE(App().isShowingAd());
}

}  // namespace
}  // namespace halvane::belvex
