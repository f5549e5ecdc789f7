/*
 * Plays the game through its interface on the four straight levels, from the first tap to a win, a
 * loss, a restart or an unload. Tests act by taps and drags or through the level service, let time
 * pass, and then read the game's entities, the scene, the physics and the saves. Levels count from
 * 0, so level 1 is the rod with four rings. The waits matter: a rod needs time to slide in before
 * it can be played and to slide out before it is gone.
 */
#include "app/games/game_switcher_service.h"
#include "engine/canvas/text.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "games/belvex/belvex_fixture.h"
#include "support/sound_log.h"
#include "support/ui_checks.h"

namespace halvane::belvex {
namespace {

using testing::Contains;
using testing::HasSubstr;

class BelvexTest : public test::BelvexFixture {
protected:
    // Joins the text of all labels in the box, so it does not matter which one holds the message.
    // If no box is shown, the assertion leaves only this helper and the test goes on.
    void ExpectMessage(const std::string& text) {
        ExpectError(text);
        const engine::Node* const box = FindShown("MessageBox");
        ASSERT_TRUE(box);
        std::string shown;
        for (const engine::Text* label : box->GetAllInChildren<engine::Text>()) shown += label->GetText();
        EXPECT_THAT(shown, HasSubstr(text));
    }
};

TEST_F(BelvexTest, ALevelIsWonByPouringItsRingsIntoTheHole) {
    Play();
    EXPECT_THAT(test::FindUiFaults(*FindShown("Belvex GameUi")), testing::IsEmpty());
    const test::SoundLog sounds;
    PourIntoHole();
    // Waits for either outcome, so that a loss shows up in the next check instead of as a wait
    // that runs out.
    ASSERT_TRUE(AdvanceUntil(IsDecided));
    EXPECT_TRUE(Game().isLevelComplete());
    EXPECT_TRUE(Game().isBelvexAllRingsOff());
    EXPECT_EQ(Stars(), 3);

    Advance(0.6f);
    EXPECT_THAT(sounds.Clips(), Contains("RingInHole"));
    EXPECT_THAT(sounds.Clips(), Contains("Victory").Times(1));

    Restart();
    // Level 0 is won, and the win has to survive the restart.
    EXPECT_EQ(LevelService::CurrentLevel(), 1);
}

TEST_F(BelvexTest, ALevelIsLostWhenItsRingsMissTheHole) {
    Play();
    SpillOntoFloor();
    ASSERT_TRUE(AdvanceUntil(IsDecided));
    EXPECT_TRUE(Game().isLevelFailed());
    EXPECT_TRUE(Game().isBelvexRingIsFail());
    EXPECT_EQ(Stars(), 0);
    for (const GameEntity& ring : Rings()) EXPECT_NEAR(NodeOf(ring).Position().y, -9.5f, 0.7f) << "on the floor";
}

TEST_F(BelvexTest, StartingTheAppAgainReturnsToTheSameLevel) {
    Start();
    // With four levels, 6 is already in the repeat. The file chosen for it is compared only with
    // itself across restarts, and the second run shows that restarting alone does not move the
    // progress.
    for (const int level : {2, 6}) {  // in the first pass, and in the repeat
        StartLevel(level);
        const int file = LevelService::CurrentLevel();
        for (int run = 0; run < 2; ++run) {
            Restart();
            EXPECT_EQ(LevelService::CompletedLevels(), level);
            EXPECT_EQ(LevelService::CurrentLevel(), file);
        }
    }
}

TEST_F(BelvexTest, RingsRideInOnTheRodHoweverOftenTheLevelRestarts) {
    Play();
    Tap("RestartButton");
    Advance(0.4f);
    // This tap comes while the rod of the first restart is still on its way.
    Tap("RestartButton");
    Step();

    std::vector<Vector3> places;
    for (const GameEntity& ring : Rings()) places.push_back(NodeOf(ring).LocalPosition());
    ASSERT_EQ(places.size(), 3);
    EXPECT_NEAR(places[0].x, Rings()[0].belvexRingPosition().Value.x, 1e-3);
    // The new rod comes in from the right and stops at 0. Until then the rings must keep their
    // local places exactly, since any drift would mean they move on their own instead of riding
    // along.
    while (Rod().Position().x > 0) {
        for (std::size_t i = 0; i < places.size(); ++i) ASSERT_EQ(NodeOf(Rings()[i]).LocalPosition(), places[i]);
        Step();
    }

    Advance(3);
    EXPECT_TRUE(engine::Physics::Instance().IsSimulating());
    for (const GameEntity& ring : Rings()) EXPECT_FALSE(ring.isBelvexOffTheRod());
}

TEST_F(BelvexTest, TheOldRodLeavesToTheLeftAndNoLongerTurns) {
    Play();
    DragAround(10, 0.1f);
    Advance(1);
    // The reference turns false once the node is destroyed, so it can outlive the old rod and show
    // at the end that it is gone.
    const Ref<engine::Node> old = &Rod();
    const Quaternion rotation = old->Rotation();

    LevelService::StartNextLevel();
    Advance(0.9f);
    ASSERT_TRUE(old);
    EXPECT_NEAR(old->Position().x, -20, 0.5f);
    EXPECT_EQ(old->Rotation(), rotation);
    Advance(0.2f);
    EXPECT_FALSE(old);
}

TEST_F(BelvexTest, ALevelThatIsReplacedBeforeItsFirstFrameLeavesNothingBehind) {
    Launch();
    // Stops as soon as the first rod exists, so level 1 replaces a level that has barely been
    // built. Anything left of its three rings would raise the counts below from 4 to 7.
    ASSERT_TRUE(AdvanceUntil([] { return Game().isBelvexRod(); }));
    StartLevel(1);
    EXPECT_EQ(Rings().size(), 4);
    EXPECT_EQ(engine::Physics::Instance().BodyCount(), 4);
}

TEST_F(BelvexTest, PlaysAgainAfterBeingUnloaded) {
    const auto switchTo = [this](const char* game) {
        GameSwitcherService::Instance().SwitchGame(game);
        Advance(1.5f);
    };
    Play();
    LevelService::StartCurrentLevel();  // unloaded in the middle of the slide
    Advance(0.3f);
    switchTo("None");
    EXPECT_EQ(engine::Camera::Main(), App().appCamera().Value.Get());
    EXPECT_TRUE(engine::Physics::Instance().IsSimulating());
    EXPECT_EQ(engine::Physics::Instance().ColliderCount(), 0);
    // Counted after the first unload, so the comparison at the end shows whether another full
    // round of loading and playing leaves nodes behind.
    const std::size_t nodes = engine::Scene::Instance().NodeCount();

    switchTo("Belvex");
    EXPECT_EQ(engine::Camera::Main(), Game().camera().Value.Get());
    // Loading the game a second time must not add the levels to the list again.
    EXPECT_EQ(LevelService::LevelCount(), 4);
    Tap("PlayButton");
    Advance(0.6f);
    PourIntoHole();
    EXPECT_TRUE(AdvanceUntil([] { return Game().isLevelComplete(); }));

    switchTo("None");
    EXPECT_EQ(engine::Scene::Instance().NodeCount(), nodes);
}

TEST_F(BelvexTest, ABadFileIsReportedAndLeavesTheProgressAlone) {
    const struct {
        const char *File, *Content, *Message;
    } cases[] = {
        {"Belvex/straight2.json", R"({"TubeRadius": 0, "StopperRadius": 1})", "straight2.json: TubeRadius must be"},
        {"Belvex/_names.json", R"({"LevelNames": ["straight0", "straight1", "gone"]})",
         "gone.json: the file is missing"},
        {"Belvex/_names.json", "levels", "Belvex/_names.json"},
    };
    // Two completed levels make the app open the third, index 2. That is straight2 in the first
    // case and gone in the second, so each fault is met at the start. Files written for one case
    // stay in place for the next.
    Saves().SetInt("Belvex.CompletedLevels", 2);
    Saves().SetInt("Belvex.HighestLevel", 2);
    for (const auto& [file, content, message] : cases) {
        SCOPED_TRACE(message);
        WriteAsset(file, content);
        Start();
        Advance(1);
        ExpectMessage(message);

        // No level could be loaded, so clicking, playing, pouring and restarting must neither
        // crash nor decide anything.
        Click(OnDial(0));
        Advance(0.5f);
        Tap("PlayButton");
        Advance(0.6f);
        PourIntoHole();
        Tap("RestartButton");
        Advance(3);
        EXPECT_FALSE(IsDecided());
        // Quitting comes before the saves are read, so that anything written on the way out is
        // checked too.
        Quit();
        EXPECT_EQ(Saves().GetInt("Belvex.CompletedLevels"), 2);
        EXPECT_EQ(Saves().GetInt("Belvex.HighestLevel"), 2);
    }
}

}  // namespace
}  // namespace halvane::belvex
