/*
 * Sets solved and failed flags straight on the rings and checks the stars, the counter and the
 * decision that follow. A level is decided once its rings are settled, after about a second, or at
 * once when the result is perfect. The last test tries the goal trigger by itself, moving a ring's
 * node by hand.
 */
#include "games/belvex/belvex_fixture.h"
#include "games/belvex/rules/win_trigger_view.h"

namespace halvane::belvex {
namespace {

class RulesTest : public test::BelvexFixture {
protected:
    // The first rings are solved and the next ones failed.
    void Settle(int solved, int failed) {
        for (int i = 0; i < solved; ++i) Rings()[i].isBelvexSolved(true);
        for (int i = solved; i < solved + failed; ++i) Rings()[i].isBelvexFail(true);
        Step();
    }
};

TEST_F(RulesTest, TheSolvedRingsGiveTheStarsAndTheResult) {
    // The stars do not follow one fraction for levels of any size: 5 of 10 earns one star, but 1
    // of 2 earns two. With ten rings the counter stops at 5, however many more are solved.
    const struct {
        int Rings, Solved, Stars, Counter;
    } cases[] = {{10, 4, 0, 4}, {10, 5, 1, 5}, {10, 7, 1, 5}, {10, 8, 2, 5}, {10, 10, 3, 5},
                 {3, 0, 0, 0},  {3, 1, 1, 1},  {2, 1, 2, 0},  {1, 0, 0, 0},  {1, 1, 3, -1}};
    std::vector<int> counts;
    for (const auto& level : cases) counts.push_back(level.Rings);
    // Makes one level for each case, with that case's number of rings, so the level index can run
    // along with the cases.
    UseStraightLevels(*this, counts);
    Play();

    for (int level = 0; const auto& [rings, solved, stars, counter] : cases) {
        SCOPED_TRACE(testing::Message() << solved << " of " << rings);
        StartLevel(level++);
        EXPECT_EQ(Stars(), 0);
        Settle(solved, rings - solved);
        EXPECT_EQ(Stars(), stars);
        EXPECT_EQ(Game().belvexMinRingCount().Current, counter);

        Advance(0.9f);
        EXPECT_EQ(IsDecided(), stars == 3) << "only a perfect level ends at once";
        Advance(0.2f);
        EXPECT_EQ(Game().isLevelComplete(), stars > 0);
        EXPECT_EQ(Game().isLevelFailed(), stars == 0);
    }
}

TEST_F(RulesTest, ARingOnTheRodKeepsTheLevelOpen) {
    Play();
    Settle(1, 1);
    Advance(5);
    EXPECT_FALSE(IsDecided());
}

TEST_F(RulesTest, APendingDecisionDoesNotReachTheNextLevel) {
    Play();
    Settle(0, 3);
    // Half a second is inside the wait before a loss is declared, so the decision is still pending
    // when the level changes.
    Advance(0.5f);
    StartLevel(0);
    EXPECT_FALSE(IsDecided());
}

TEST_F(RulesTest, AGoalCallsBackOnceForEachEntity) {
    Play();
    int calls = 0;
    engine::Node& hole = *NodeOf(*Game().belvexLevelEntity()).Find("Perfect");
    hole.Add<WinTriggerView>().AddListener([&] { ++calls; });
    engine::Node& ring = NodeOf(Rings()[2]);
    // The ring comes to -11 twice, with a stay at -5 between, and the second arrival must not call
    // the listener again.
    for (const float height : {-11.f, -5.f, -11.f}) {
        ring.SetPosition(kUp * height);
        Step(3);
    }
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace halvane::belvex
