/*
 * Checks the arithmetic of stages on plain numbers, then the stage view in a running game. The
 * arithmetic turns a level index into a group, a place in that group and the group's size. The
 * fixture puts the stage feature and its view on top of the level-end game, and the tests read the
 * view as a short string.
 */
#include "games/belvex/stages/stage_feature.h"
#include "games/belvex/stages/stage_stats.h"
#include "games/belvex/stages/stage_view.h"
#include "meta/level_end/level_end_fixture.h"

namespace halvane::belvex {
namespace {

TEST(StageStats, PlacesALevelInItsGroup) {
    // These groups begin at levels 0, 3, 6 and 9, so level 12 is stage 12 - 9 = 3 of group 3.
    // Level 13 is past the list and opens group 4, which takes the last size again.
    const StageStats::Counts counts{3, 3, 3, 4};
    const struct {
        int Level, Stage, Count, Group;
    } cases[] = {{-2, -2, 3, 0}, {0, 0, 3, 0}, {2, 2, 3, 0}, {3, 0, 3, 1}, {9, 0, 4, 3}, {12, 3, 4, 3}, {13, 0, 4, 4}};
    for (const auto& [level, stage, count, group] : cases) {
        SCOPED_TRACE(level);
        EXPECT_EQ(StageStats::GetStage(level, counts), stage);
        EXPECT_EQ(StageStats::GetStageCount(level, counts), count);
        EXPECT_EQ(StageStats::GetStageLevel(level, counts), group);
    }
    // 3 + 3 + 4 uses up 10 of 11 levels and leaves a group of 1. An empty list or a zero gives
    // groups of one.
    EXPECT_THAT(StageStats::Spread(11, {3, 3, 4}), testing::ElementsAre(3, 3, 4, 1));
    EXPECT_THAT(StageStats::Spread(2, {}), testing::ElementsAre(1, 1));
    EXPECT_THAT(StageStats::Spread(3, {2, 0}), testing::ElementsAre(2, 1));
}

class StagesTest : public test::LevelEndFixture {
protected:
    void SetUp() override {
        Play();
        AddToGame<StageFeature>();
        _view = &AddToCanvas([](Builder& ui) { return BuildStageView(ui).At(align::kTop, {0, -320}); });
        // Starts the level again now that the feature and the view exist, so that both see it
        // begin.
        StartLevel(0);
    }

    // The group's number, a sign for each stage, and the next number.
    std::string Shown() const {
        std::string marks;
        for (const UiImage* image : _view->StageImages) {
            // The sprite's place in StageIcons picks the sign. "1*o.2" is group 1 with its first
            // stage won, the second being played, the third to come, and group 2 next.
            const auto icon = std::ranges::find(_view->StageIcons, image->GetSprite()) - _view->StageIcons.begin();
            if (image->GetNode().IsActive()) marks += ".o*"[icon];
        }
        return _view->LevelLabel->Text() + marks + _view->NextLevelLabel->Text();
    }

    StageView* _view = nullptr;
};

TEST_F(StagesTest, WinsLeadStraightOnUntilTheGroupsLastStage) {
    for (const char* expected : {"1o..2", "1*o.2"}) {
        EXPECT_EQ(Shown(), expected);
        Settle();
        Advance(2);
        EXPECT_FALSE(IsShown("ContinueButton"));
    }
    EXPECT_EQ(Shown(), "1**o2");
    Photograph(*this, "Stages");

    Settle();
    AwaitPopup("ContinueButton");
    // The popup holds the level back: it changes when the button is tapped, not when the stage is
    // won.
    EXPECT_EQ(LevelService::CurrentLevel(), 2);
    TapAndWait("ContinueButton");
    EXPECT_FALSE(IsShown("ContinueButton"));
    EXPECT_EQ(LevelService::CurrentLevel(), 3);
    EXPECT_EQ(Shown(), "2o.3");
}

TEST_F(StagesTest, ALevelStartedDuringThePauseIsNotReplaced) {
    Settle();
    // Two frames are too few for the automatic move to the next level, which is therefore still
    // pending.
    Step(2);
    StartLevel(3);
    EXPECT_EQ(LevelService::CurrentLevel(), 3);
}

}  // namespace
}  // namespace halvane::belvex
