// The shipped catalogue as a player meets it: how the skins sit on the rod, and how soon they come.
#include "games/belvex/belvex_fixture.h"
#include "games/belvex/ring_visuals/ring_visual.h"
#include "games/belvex/skins/belvex_skins_config.h"
#include "meta/skins/skin_service.h"
#include "support/photograph.h"

namespace halvane::belvex {
namespace {

// The helpers tap through the real screens and build on each other's end state: WinLevel leaves
// the next level running, and SpinTheRoulette starts from there and returns to play. A failed
// ASSERT leaves just the helper, so callers wrap them in ASSERT_NO_FATAL_FAILURE.
class ShippedSkinsTest : public test::BelvexFixture {
protected:
    static std::size_t Owned() { return Game().GetEntities(GameMatcher::SkinUnlocked()).size(); }

    // Wins, and turns down the skin that is offered for a video.
    void WinLevel() {
        // Forces a perfect result without moving a ring.
        Game().ReplaceBelvexStars(3);
        Game().isLevelComplete(true);
        // Either button can come first. An offered skin has to be turned down before the wait for
        // the continue button.
        ASSERT_TRUE(AdvanceUntil([&] { return IsShown("LoseSkinButton") || IsShown("ContinueButton"); }));
        Advance(0.6f);
        if (IsShown("LoseSkinButton")) Tap("LoseSkinButton");
        ASSERT_TRUE(AdvanceUntil([&] { return IsShown("ContinueButton"); }));
        Advance(0.6f);
        Tap("ContinueButton");
        Advance(1.2f);
    }

    void SpinTheRoulette() {
        Tap("PauseButton");
        Advance(0.6f);
        Tap("SkinButton");
        Advance(0.6f);
        // Pages through until the button disappears, as the purchase below is made from the page
        // at that end.
        while (IsShown("LastPageButton")) {
            Tap("LastPageButton");
            Advance(0.6f);
        }
        const std::size_t before = Owned();
        Tap("UnlockRandomMoneyButton");
        // The spin takes time, so its end is recognised by the number of owned skins going up.
        ASSERT_TRUE(AdvanceUntil([&] { return Owned() > before; }, 15));
        Advance(1);
        PressKey(engine::Key::Escape);
        Advance(0.6f);
        Tap("PlayButton");
        Advance(0.6f);
    }
};

TEST_F(ShippedSkinsTest, EachIsLightClearsTheRodAndItsNeighboursAndFacesOutwards) {
    Start();
    StartLevel(3);
    for (const SkinDataPtr& skin : Config().skinsConfig().value->GetSkins()) {
        SCOPED_TRACE(skin->Id);
        Game().GetEntityWithSkinSelected("Ring")->ReplaceSkinSelected("Ring", skin->Id);
        Step();
        test::Photograph(*this, "ring-" + skin->Id);

        std::size_t triangles = 0;
        // The hole starts far above any expected radius so that the first corner replaces it; the
        // other values grow from zero.
        float hole = 9, reach = 0, halfWidth = 0, volume = 0;
        const auto parts = NodeOf(Rings()[0]).GetAllInChildren<engine::MeshRenderer>();
        for (const engine::MeshRenderer* part : parts) {
            const auto& corners = part->Mesh->Triangles;
            // Reads vertices through the index list, so those that no triangle uses are not
            // measured.
            const auto at = [&](std::size_t corner) { return part->Mesh->Vertices.at(corners[corner]); };
            triangles += corners.size() / 3;
            for (std::size_t corner = 0; corner < corners.size(); ++corner) {
                hole = std::min(hole, glm::length(Vector2(at(corner))));
                reach = std::max(reach, glm::length(Vector2(at(corner))));
                halfWidth = std::max(halfWidth, std::abs(at(corner).z));
                // Sums six times the signed volume, one triangle at a time. Faces wound to look
                // outwards give a positive total and an inside-out mesh a negative one; since the
                // sign is what counts, nothing is divided by six. The corners (1,0,0), (0,1,0),
                // (0,0,1) add 1.
                if (corner % 3 == 0) volume += glm::dot(at(corner), glm::cross(at(corner + 1), at(corner + 2)));
            }
        }
        EXPECT_LE(parts.size(), 2);
        EXPECT_LE(triangles, 1200) << "a software rasteriser pays for each";
        EXPECT_GT(hole, 0.48f);
        EXPECT_LT(reach, 1.42f);
        EXPECT_LT(halfWidth, 0.36f);
        EXPECT_GT(volume, 0);
    }
}

using LongEconomyTest = ShippedSkinsTest;

TEST_F(LongEconomyTest, APlayerWhoWatchesNoVideoGetsASkinEarlyAndThenAboutEverySixLevels) {
    // One level more than the 60 wins, so that the last win also has a level to lead to.
    UseStraightLevels(*this, std::vector(61, 1));
    PatchConfig("Belvex LevelConfig", "MinLevelForAds", 100);  // the ads between levels pay nothing
    // Fewer frames for each simulated second keep this long run short.
    SetFrameRate(20);
    Play();

    std::vector<int> levelsWithASkin;
    for (int level = 1; level <= 60; ++level) {
        const std::size_t before = Owned();
        ASSERT_NO_FATAL_FAILURE(WinLevel()) << level;
        if (Game().GetEntityWithCanPurchaseTheme("Ring")) {
            ASSERT_NO_FATAL_FAILURE(SpinTheRoulette()) << level;
        }
        // Adds the level once for each skin gained, whether won or bought: no gain adds nothing,
        // two gains add it twice.
        levelsWithASkin.insert(levelsWithASkin.end(), Owned() - before, level);
    }

    SCOPED_TRACE(testing::PrintToString(levelsWithASkin));
    ASSERT_THAT(levelsWithASkin.size(), testing::AllOf(testing::Ge(10), testing::Le(12)));
    EXPECT_LE(levelsWithASkin.front(), 5);
    // Closes the list with the last level, so that the stretch after the last skin is checked too;
    // a last skin at level 50 would leave a gap of 10 and fail.
    levelsWithASkin.push_back(60);
    for (std::size_t index = 1; index < levelsWithASkin.size(); ++index) {
        EXPECT_LE(levelsWithASkin[index] - levelsWithASkin[index - 1], 9);
    }
}

}  // namespace
}  // namespace halvane::belvex
