// The pieces that are there for a game or a tester to add, and that the shipped app leaves out.
#include "app/recording/art_tools_config.h"
#include "meta/chests/open_chest_popup_system.h"
#include "meta/level_end/level_end_fixture.h"
#include "meta/score/high_score_systems.h"

namespace halvane::test {
namespace {

using OptionalPiecesTest = LevelEndFixture;

TEST_F(OptionalPiecesTest, TheHighScoreOnlyRisesAndIsKeptForItsGame) {
    // Both systems go into the game's own feature, because the app adds neither by itself. The id
    // "A" given here is also the prefix of the saved key, "A.HighScore".
    UseGames({TestGame("A", [](ecs::Feature& feature, Contexts& contexts) {
        AddHighScoreSystem(feature, contexts);
        AddHighScoreUserDataSystem(feature, contexts);
    })});
    Start();
    EXPECT_EQ(GameState().highScore().Value, 0);
    // Every score gets a frame of its own; without the step inside the loop, 50 would replace 70
    // before the systems had seen it. The last score is lower than the best, so 70 must stay.
    for (const int score : {30, 70, 50}) {
        GameState().ReplaceScore(score);
        Step();
    }
    EXPECT_EQ(Saves().GetInt("A.HighScore"), 70);
    // After a restart the 70 can come only from the saves.
    Restart();
    EXPECT_EQ(GameState().highScore().Value, 70);
}

TEST_F(OptionalPiecesTest, TheYKeyOpensTheChestsOnceItsSystemIsAdded) {
    Play();
    // A press without the system, to show that the popup below is the system's doing.
    PressKey(engine::Key::Y);
    Advance(1);
    EXPECT_FALSE(IsShown("ChestsPopup"));

    AddOpenChestPopupSystem(*ActiveGame(App())->ViewBarrierSystems(), AllContexts());
    PressKey(engine::Key::Y);
    Await("ChestsPopup");
}

TEST_F(OptionalPiecesTest, TheArtToolsConfigAndAScriptedInputAreReadFromJson) {
    WriteAsset("configs/Art.json", R"({"Platforms": [{"Platform": "iOS", "Resolutions": [{"x": 1242, "y": 2688}]}],
        "FingerSize": 1, "FingerRotation": 2, "FingerDownSize": 3, "FingerClickSpeed": 4, "FingerSmoothTime": 5})");
    const auto config = ArtToolsScriptableConfig::LoadResource(engine::Resources::Instance(), "Art");
    // An assertion that ends the test here, since the next lines index the first platform.
    ASSERT_EQ(config->Platforms.size(), 1u);
    EXPECT_EQ(config->Platforms[0].Platform, ResolutionPlatform::iOS);
    EXPECT_EQ(config->Platforms[0].Resolutions, std::vector{glm::ivec2(1242, 2688)});
    EXPECT_EQ(config->FingerSmoothTime, 5);

    const auto input =
        engine::JsonReader::Parse("input", R"({"InputType": "Click", "Interval": 2, "Positions": [{"x": 3, "y": 4}]})")
            .As<SingleInputData>();
    EXPECT_EQ(input.InputType, InputType::Click);
    EXPECT_EQ(input.Positions, std::vector{Vector2(3, 4)});
}

}  // namespace
}  // namespace halvane::test
