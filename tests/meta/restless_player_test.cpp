// A player who taps whatever is on the screen, presses Escape and kills the program, all at random moments.
#include <random>

#include "engine/canvas/event_system.h"
#include "meta/level_end/level_end_fixture.h"
#include "ui/modal/modal_service.h"

namespace halvane::test {
namespace {

// The seed is the test parameter and the one source of chance here, so a failing seed can be run
// again with the same sequence of choices.
class RestlessPlayerTest : public LevelEndFixture, public testing::WithParamInterface<unsigned> {
protected:
    RestlessPlayerTest() {
        UseStraightLevels(*this, std::vector(6, 3));
        // The levels at which skins, ads, the rate popup and the multiplier begin are set low, so
        // that a short run meets them all mixed together.
        PatchConfig("Belvex SkinConfig", "MinLevelForProgressSkin", 3);
        PatchConfig("Belvex SkinConfig", "SkinUnlockLevel", 1);
        PatchConfig("Belvex LevelConfig", "MinLevelForBottomUi", 0);
        PatchConfig("Belvex LevelConfig", "MinLevelForAds", 0);
        PatchConfig("Belvex LevelConfig", "RatePopupLevelStart", 2);
        PatchConfig("Belvex LevelConfig", "RatePopupLevelInterval", 3);
        PatchConfig("Belvex CurrencyConfig", "CurrencyMultiplierLevelInterval", 1);
        PatchConfig("App Config", "AdFreeSkips", 2);
        Saves().SetInt("Game.Currency", 600);
        SetFrameRate(30);
    }

    // The limit must be above zero, as it is the divisor. TapAnyButton returns on an empty list
    // before it asks.
    std::size_t Below(std::size_t limit) { return _random() % limit; }

    void TapAnyButton() {
        std::vector<Vector2> points;
        for (engine::Node* root : engine::Scene::Instance().Roots()) {
            for (UiButtonBase* button : root->GetAllInChildren<UiButtonBase>()) {
                if (!button->GetNode().IsActiveInHierarchy()) continue;
                const Vector2 center = button->GetRect().ScreenRect().Center();
                // A button counts only if a press at its centre would reach it, so one covered by
                // a popup is left out, as it would be for a player.
                if (engine::EventSystem::Instance().PressTarget(center) == &button->GetNode()) points.push_back(center);
            }
        }
        if (points.empty()) return;
        const Vector2 point = points[Below(points.size())];
        // One or two taps at the same point. The second hits whatever the first has brought there.
        for (std::size_t taps = 1 + Below(2); taps > 0; --taps) Click(point);
    }

    // The ranges are percentages: 50 for a tap, 10 for Escape, and so on. A choice whose extra
    // condition fails drops through to the last line and lets 0 to 19 frames pass. A crash has a
    // chance of 1 in 100 times 1 in 4, so about one is expected in the 400 actions of a run.
    void DoSomething() {
        const std::size_t choice = Below(100);
        if (choice < 50) return TapAnyButton();
        if (choice < 60) return PressKey(engine::Key::Escape);
        if (choice < 64) return IsDecided() ? Step() : Settle(Below(5));
        if (choice < 66) return SetAdFill(Below(3) > 0);
        if (choice < 68 && App().isShowingAd()) return Advance(6);
        if (choice == 68 && Below(4) == 0) return CrashAndRestart();
        Step(static_cast<int>(Below(20)));
    }

    // By the buttons that lead on or back, as a calm player would.
    bool FindTheWayToTheRod() {
        for (int round = 0; round < 30; ++round) {
            Advance(1);
            // Found means an undecided level with neither a popup nor an ad over it. Thirty rounds
            // without that count as being stuck.
            if (!ModalService::Instance().HasAnyModalUi() && !App().isShowingAd() && !IsDecided()) return true;
            for (const char* name : {"AdCloseButton", "LoseSkinButton", "ContinueButton", "PlayButton", "BackButton"}) {
                if (const engine::Node* button = FindShown(name)) Click(button->Position());
            }
            PressKey(engine::Key::Escape);
        }
        return false;
    }

private:
    std::mt19937 _random{GetParam()};
};

TEST_P(RestlessPlayerTest, SkipsNoLevelIsPaidOnceForEachWinAndIsNeverStuck) {
    Play();
    for (int round = 0; round < 4; ++round) {
        for (int action = 0; action < 100; ++action) DoSomething();
        ASSERT_TRUE(FindTheWayToTheRod()) << "in round " << round;

        const int wins = GameState().totalLevelCompletes().Value;
        const auto isForAWin = [](const std::string& payment) { return payment.find("level_end") != payment.npos; };
        // Compared after every round, so a win paid twice or lost in a crash shows up close to
        // where it happened.
        ASSERT_EQ(std::ranges::count_if(Payments(), isForAWin), wins);
        // More completed levels than wins would mean that a level was skipped.
        ASSERT_LE(LevelService::CompletedLevels(), wins);
    }
    // Without a completed level the comparisons above could hold with nothing but zeros.
    EXPECT_GT(LevelService::CompletedLevels(), 0);
}

// The end of the range is excluded, so the seeds are 11, 12, 13 and 14.
INSTANTIATE_TEST_SUITE_P(Seeds, RestlessPlayerTest, testing::Range(11u, 15u));

}  // namespace
}  // namespace halvane::test
