/*
 * Wins levels with the chests added to a running game and checks when their popup comes, what a
 * chest costs to open and what it pays. The constructor's settings make the chests due at every
 * second level and their payment predictable, so balances can be compared exactly. Settings that
 * differ from these are patched before PlayWithChests, except for the remote document, which
 * replaces values during play.
 */
#include "engine/json/json_reader.h"
#include "engine/resources/resources.h"
#include "meta/chests/chests_feature.h"
#include "meta/level_end/level_end_fixture.h"

namespace halvane::test {
namespace {

class ChestsTest : public LevelEndFixture {
protected:
    ChestsTest() {
        PatchConfig("Belvex SkinConfig", "ChestLevelStart", 1);
        PatchConfig("Belvex SkinConfig", "ChestLevelInterval", 2);
        PatchConfig("Belvex SkinConfig", "ChestMinCurrency", 10);
        // The upper end is not paid out: with 10 and 11, a chest of coins gives exactly 10.
        PatchConfig("Belvex SkinConfig", "ChestMaxCurrency", 11);
    }

    // Makes the catalogue's second skin the prize, and returns its id.
    std::string PutASkinInTheChests() {
        const auto file = engine::JsonReader::Open(engine::Resources::Instance(), "configs/Belvex SkinsConfig.json");
        // A patch replaces the whole value of a key, so the full list is copied, changed in one
        // entry and put back.
        engine::Json::Array skins = *file->Value()["RingSkins"].AsArray();
        skins[1].Set("UnlockType", "Chest");
        PatchConfig("Belvex SkinsConfig", "RingSkins", skins);
        return *skins[1]["Id"].AsString();
    }

    void PlayWithChests() {
        Play();
        AddToGame<ChestsFeature>();
    }

    void WinChests() {
        Settle();
        AwaitPopup("ChestsPopup");
    }
};

TEST_F(ChestsTest, OneChestIsFreeTheOthersCostAVideoAndOneHoldsTheSkin) {
    const std::string skin = PutASkinInTheChests();
    PlayWithChests();
    WinChests();
    ExpectToFit("ChestsPopup", "ChestsClosed");
    // Neither the continue button nor Escape may close the popup before a chest is open; the taps
    // that follow would fail without it.
    Click(FindShown("ChestsPopup")->Find("ContinueButton")->Position());
    PressKey(engine::Key::Escape);

    // A second tap on the open chest and a tap on another one must open nothing more, since only
    // the first opening is free.
    for (const char* chest : {"Chest1/ChestButton", "Chest1/ChestButton", "Chest0/ChestButton"}) Tap(chest);
    Advance(0.35f);
    Photograph(*this, "ChestOpening");
    Advance(1);
    // At most 10, not exactly 10, because the free chest may be the one with the skin, which pays
    // no coins.
    EXPECT_LE(Balance(), 10);
    EXPECT_FALSE(IsShown("Chest1/RewardedButton"));
    ExpectToFit("ChestsPopup", "ChestsOneOpen");

    // A video closed early opens nothing, so the same chest is tapped again in the loop below.
    Tap("Chest0/RewardedButton");
    CloseVideoEarly(*this);
    for (const char* button : {"Chest0/RewardedButton", "Chest2/RewardedButton"}) {
        Advance(4);
        Tap(button);
        WatchVideo(*this);
    }
    Advance(1.5f);
    Photograph(*this, "ChestsAllOpen");
    // Of the three chests one holds the skin, which leaves two payments of 10. They return below
    // as the 20 beside the level's own reward.
    EXPECT_THAT(Payments(), testing::AllOf(testing::SizeIs(2), testing::Each(testing::EndsWith("chest Amount: 10"))));

    Tap("ContinueButton");
    AwaitPopup(kCompletePopup);
    TapAndWait("ContinueButton");
    Restart();
    EXPECT_EQ(Balance(), 20 + kReward);
    EXPECT_EQ(LevelService::CompletedLevels(), 1);
    EXPECT_TRUE(Game().GetEntityWithSkinId(skin)->isSkinUnlocked());
    EXPECT_TRUE(Game().GetEntityWithSkinId(skin)->isSkinSeen());
    EXPECT_EQ(Game().GetEntityWithSkinSelected("Ring")->skinSelected().Id, skin);
}

TEST_F(ChestsTest, WithoutASkinTheyComeOnlyIfCoinsAloneAreAllowedAndOnlyAtTheirLevels) {
    PlayWithChests();
    // The chests are added but have no skin to offer, and coins alone are not allowed yet, so the
    // win has to end without them.
    Win();
    Quit();

    PatchConfig("Belvex SkinConfig", "ChestWithoutSkinsEnabled", true);
    PlayWithChests();
    // From the first level at an interval of two, chests are due at indices 0 and 2, and index 1
    // is passed over.
    for (const int level : {0, 2}) {
        StartLevel(level);
        WinChests();
        EXPECT_FALSE(IsShown("BestReward"));
        const int before = Balance();
        TapAndWait("Chest2/ChestButton");
        EXPECT_EQ(Balance(), before + 10);
    }
    StartLevel(1);
    EXPECT_FALSE(IsShown("ChestsPopup"));
    Win();
}

// A remote document may turn the range round, which the config file cannot; a chest then pays the least.
TEST_F(ChestsTest, AChestPaysEvenWhenTheRemoteConfigTurnsItsRangeRound) {
    PatchConfig("Belvex SkinConfig", "ChestWithoutSkinsEnabled", true);
    PlayWithChests();
    ExpectError("could not be loaded");
    const engine::Json::Object remote{{"Skin.ChestMinCurrency", 30}, {"Skin.ChestMaxCurrency", 20}};
    // Replaced while the game runs, with a frame before the win, so that the chests are filled
    // from the new range of 30 to 20.
    Config().ReplaceRemoteConfig(std::make_shared<engine::Json>(remote));
    Step();
    WinChests();
    const int before = Balance();
    TapAndWait("Chest2/ChestButton");
    EXPECT_EQ(Balance(), before + 30);
}

}  // namespace
}  // namespace halvane::test
