// The skin feature in a game that has nothing else, with a catalogue of two types.
#include "meta/skins/skin_feature.h"

#include "app/config/skin_config.h"
#include "games/belvex/skins/belvex_skins_config.h"
#include "meta/skins/skin_service.h"
#include "support/app_test.h"
#include "support/tracked_events.h"
#include "util/strings.h"

namespace halvane::test {
namespace {

using enum SkinUnlockType;
using belvex::FirstExampleSkinData;
using belvex::RingSkinData;
using Ids = std::vector<std::string>;

// GetSkins copies the vector but not the records, so the feature and the test hold the same skin
// objects. The position in Skins matters as well, because it settles the order of skins whose
// UnlockOrder is equal.
struct Catalogue final : ISkinsConfig {
    std::vector<SkinDataPtr> GetSkins() const override { return Skins; }

    // Record decides the type of the skin: the default makes it a "Ring" skin,
    // FirstExampleSkinData a "Color" one. What order means depends on unlockType. For Money it
    // sorts, for Level it is the level to complete, and for Time it is the wait in seconds, so
    // 3600 for "hour" is sixty minutes.
    template <class Record = RingSkinData>
    void Add(std::string id, SkinUnlockType unlockType, int order, bool owned = false) {
        auto skin = std::make_shared<Record>();
        skin->Id = std::move(id);
        skin->UnlockType = unlockType;
        skin->UnlockOrder = order;
        skin->UnlockedByDefault = owned;
        Skins.push_back(std::move(skin));
    }

    std::vector<SkinDataPtr> Skins;
};

// Keeps the order that the query returned, so comparing the result with a list checks the sorting
// too.
template <class List>
Ids IdsOf(const List& skins) {
    Ids ids;
    for (const auto& skin : skins) ids.push_back(skin->Id);
    return ids;
}

class SkinFeatureTest : public AppTest {
protected:
    // "a" and "c" share the order 4 so that ties can be tested, and each type has one skin that is
    // owned by default. Both configs are registered ahead of SkinFeature, which works from them.
    // They are shared with the fixture, so a test can still change a value while the game runs.
    SkinFeatureTest() {
        _catalogue->Add("retired", Disabled, 0);
        _catalogue->Add("plain", Money, 0, true);
        _catalogue->Add("a", Money, 4);
        _catalogue->Add("b", Money, 2);
        _catalogue->Add("c", Money, 4);
        _catalogue->Add("bar", Progress, 0);
        _catalogue->Add("hour", Time, 3600);
        _catalogue->Add<FirstExampleSkinData>("red", Money, 3, true);
        _catalogue->Add<FirstExampleSkinData>("five", Level, 5);
        _config->BaseThemeCost = 500;
        _config->ThemeCostIncrease = 250;
        UseGames({TestGame("Toy", [this](ecs::Feature& game, Contexts& contexts) {
            game.AddInitialize("Configs", [this, &contexts] {
                contexts.config.ReplaceSkinConfig(_config);
                contexts.config.ReplaceSkinsConfig(_catalogue);
            });
            game.Add<SkinFeature>(contexts);
        })});
    }

    // The id has to belong to a skin of the running game, because the result of the lookup is
    // dereferenced unchecked.
    static GameEntity& Skin(const std::string& id) { return *Game().GetEntityWithSkinId(id); }
    static std::string Selected(const std::string& type) {
        return Game().GetEntityWithSkinSelected(type)->skinSelected().Id;
    }
    // Sorted because the tests care which ids are stored, not in which order they were written.
    static Ids StoredList(std::string_view key) {
        Ids ids = SplitList(Saves().GetString(key));
        std::ranges::sort(ids);
        return ids;
    }

    // The frame between the change and the reading is needed: the cost component is brought up to
    // date by the game's systems, not by the setter. Passing false locks the skin again. The price
    // read is that of "Ring", whatever the type of the skin.
    int PriceAfterUnlocking(const std::string& id, bool unlocked = true) {
        Skin(id).isSkinUnlocked(unlocked);
        Step();
        return Game().GetEntityWithSkinCost("Ring")->skinCost().Value;
    }

    std::shared_ptr<ISkinConfig> _config = std::make_shared<ISkinConfig>();
    std::shared_ptr<Catalogue> _catalogue = std::make_shared<Catalogue>();
};

TEST_F(SkinFeatureTest, QueriesComeByUnlockOrder) {
    Start();
    EXPECT_EQ(SkinService::GetSkinTypes(), (Ids{"Ring", "Color"}));
    // "b" has order 2 and comes first. "a" and "c" both have 4 and stay as the catalogue has them.
    EXPECT_EQ(IdsOf(SkinService::GetLockedSkins<RingSkinData>("Ring", Money)), (Ids{"b", "a", "c"}));
    // Of the six ids, "gone" is unknown, "plain" is owned and "bar" is no Money skin, so three
    // remain. Here the tie at 4 follows the list that was passed in, which puts "c" before "a".
    EXPECT_EQ(IdsOf(SkinService::GetLockedSkins(Ids{"c", "gone", "plain", "a", "bar", "b"}, Money)),
              (Ids{"b", "c", "a"}));
    EXPECT_EQ(IdsOf(SkinService::GetUnlockedSkins("Color", Money)), Ids{"red"});
    // The only Level skin is "five", a FirstExampleSkinData. Asking for it as a RingSkinData
    // throws instead of leaving it out.
    EXPECT_THROW(SkinService::GetLockedSkins<RingSkinData>(Level), std::bad_cast);
}

TEST_F(SkinFeatureTest, TheConfiguredOrderOverridesTheRecordsForTheWholeRun) {
    _config->SkinUnlockOrder = "c,,gone,five, a";
    Start();
    // "c" had 4 in its record and now sorts ahead of "b", which is not listed and keeps its 2. "a"
    // stays at 4 because the entry " a" matches no id.
    EXPECT_EQ(IdsOf(SkinService::GetLockedSkins(Money)), (Ids{"c", "b", "a"}));
    EXPECT_EQ(Skin("a").skinUnlockOrder().Value, 4) << "a blank is part of the entry";
    EXPECT_EQ(Skin("five").skinUnlockOrder().Value, 3);

    // With this text "five" would be first in the list. It still has 3 after the switch, so the
    // order that was read at the start of the app holds until the app ends.
    _config->SkinUnlockOrder = "five";
    Skin("b").isSkinUnlocked(true);
    App().ReplaceRequestGameSwitch("Toy");
    Step(3);
    EXPECT_EQ(Skin("five").skinUnlockOrder().Value, 3);
    EXPECT_TRUE(Skin("b").isSkinUnlocked()) << "saves outlast a switch of games";
}

TEST_F(SkinFeatureTest, ThePriceFollowsTheOwnedMoneySkins) {
    Start();
    // "bar" is a Progress skin and does not raise the price. Neither does "plain", a Money skin
    // that was owned from the start, so the base of 500 stands. "a" is the first that counts: 500
    // + 1 * 250 = 750.
    EXPECT_EQ(PriceAfterUnlocking("bar"), 500);
    EXPECT_EQ(PriceAfterUnlocking("a"), 750);
    // Two skins count now, and 500 plus twice the largest int does not fit into an int. The price
    // has to stop at the maximum instead of wrapping round to a negative number.
    _config->ThemeCostIncrease = std::numeric_limits<int>::max();
    EXPECT_EQ(PriceAfterUnlocking("b"), std::numeric_limits<int>::max());

    // A list of specific costs replaces the formula. Three skins count after "c", which is past
    // the end of the two entries, so the last one, 200, applies. With none left the first entry
    // applies, and locking "plain" too does not move the price below it.
    _config->SpecificThemeCost = {100, 200};
    EXPECT_EQ(PriceAfterUnlocking("c"), 200);
    for (const char* id : {"a", "b"}) Skin(id).isSkinUnlocked(false);
    EXPECT_EQ(PriceAfterUnlocking("c", false), 100);
    EXPECT_EQ(PriceAfterUnlocking("plain", false), 100);
}

TEST_F(SkinFeatureTest, MarkersShowWhatIsAffordableAndWhatIsNew) {
    Start();
    const auto canPurchaseWith = [&](int coins) {
        Game().ReplaceCurrency(coins);
        Step();
        return Game().GetEntityWithCanPurchaseTheme("Ring") != nullptr;
    };
    // Exactly the price is enough, one coin less is not.
    EXPECT_TRUE(canPurchaseWith(500));
    EXPECT_FALSE(Game().GetEntityWithCanPurchaseTheme("Color")) << "it has nothing left to buy";
    EXPECT_FALSE(canPurchaseWith(499));

    EXPECT_FALSE(Game().GetEntityWithUnseenThemes("Ring"));
    // A skin that is unlocked but not marked as seen raises the marker of its type. The restart
    // shows that this comes back from the saves, and that the skins owned by default do not count
    // as new.
    Skin("a").isSkinUnlocked(true);
    Restart();
    EXPECT_TRUE(Game().GetEntityWithUnseenThemes("Ring"));
    EXPECT_FALSE(Game().GetEntityWithUnseenThemes("Color"));
    Skin("a").isSkinSeen(true);
    Step();
    EXPECT_FALSE(Game().GetEntityWithUnseenThemes("Ring"));
}

TEST_F(SkinFeatureTest, ALevelSkinUnlocksAtTheStartAfterItsLevel) {
    Start();
    // The first pass starts a level with 4 completed, which is too few. In the second pass 5 are
    // completed, but the skin is still locked until CurrentLevel is replaced. The check inside the
    // loop therefore covers both the level that is too low and the moment that is too early.
    for (const int completed : {4, 5}) {
        Game().ReplaceCompletedLevels(completed);
        Step();
        EXPECT_FALSE(Skin("five").isSkinUnlocked());
        Game().ReplaceCurrentLevel(0);
        Step();
    }
    EXPECT_TRUE(Skin("five").isSkinUnlocked());
}

TEST_F(SkinFeatureTest, TheWaitForATimedSkinRunsOnWhileTheAppIsClosed) {
    Start();
    // 59 minutes before the restart and one after it add up to the 3600 seconds of "hour". The
    // wait would start again if the restart did not take up the stored time.
    ShiftCalendar(std::chrono::minutes(59));
    Restart();
    EXPECT_FALSE(Skin("hour").isSkinUnlocked());
    ShiftCalendar(std::chrono::minutes(1));
    Step();
    EXPECT_TRUE(Skin("hour").isSkinUnlocked());
}

TEST_F(SkinFeatureTest, AnUnreadableUnlockTimeHasPassed) {
    // A text that is no time counts as a time gone by, so the skin opens at the start and does not
    // begin a new wait.
    Saves().SetString("Toy.Skin.UnlockTime.hour", "soon");
    Start();
    EXPECT_TRUE(Skin("hour").isSkinUnlocked());
}

TEST_F(SkinFeatureTest, EverythingIsBackAfterACrash) {
    Saves().SetString("Toy.Skin.Seen", "gone, b,, c");
    Start();
    Skin("a").isSkinUnlocked(true);
    SkinService::SelectSkin(*Skin("a").skinData().Value);
    Skin("b").isSkinSeen(false);
    Skin("bar").isSkinUnlockable(true);
    Game().ReplaceSkinProgress(40);
    Game().ReplaceSkinProgressCurrentSkin("bar");
    Game().ReplaceSkinProgressPreviousSkin("gone");
    // The changes need this frame to reach the saves, because a crash leaves no orderly end in
    // which to write them.
    Step();
    CrashAndRestart();

    // "gone" is kept although the catalogue does not know it, "b" was taken out above, and the two
    // skins owned by default have joined. "a" is missing because nothing marked it as seen.
    EXPECT_EQ(StoredList("Toy.Skin.Seen"), (Ids{"c", "gone", "plain", "red"}));
    EXPECT_TRUE(Skin("a").isSkinUnlocked());
    EXPECT_TRUE(Skin("bar").isSkinUnlockable());
    EXPECT_EQ(Selected("Ring"), "a");
    // Only a previous selection that came back as "plain" makes this one news.
    EXPECT_EQ(TrackedEvents(Log(), "TrackSkinSelected"), Ids{"TrackSkinSelected(Ring, a, 0)"});
    EXPECT_EQ(Game().skinProgress().Value, 40);
    EXPECT_EQ(Game().skinProgressCurrentSkin().Value, "bar");
    // "gone" is not in the catalogue, so it is not restored as the previous skin, while "bar" is.
    EXPECT_FALSE(Game().hasSkinProgressPreviousSkin());
}

TEST_F(SkinFeatureTest, ASelectionThatCannotBeWornFallsBackOnTheFirstOwnedSkin) {
    // "gone" is unknown, "retired" is disabled, and "red" is owned but of type "Color". "plain" is
    // the first Ring skin that the player owns.
    for (const char* stored : {"", "gone", "retired", "red"}) {
        Saves().SetString("Toy.Skin.Selected.Ring", stored);
        Start();
        EXPECT_EQ(Selected("Ring"), "plain") << stored;
        EXPECT_EQ(Saves().GetString("Toy.Skin.Selected.Ring"), "plain") << stored;
        // Ends the run so that the next round stores its value before a fresh start reads it.
        Quit();
    }
}

TEST_F(SkinFeatureTest, OldSavesAreMergedIntoTheGamesOwn) {
    Saves().SetString("Game.Skin.Unlocked", "a, b");
    Saves().SetString("Toy.Skin.Unlocked", "b, c");
    Saves().SetInt("Game.Skin.Progress", 40);
    Saves().SetInt("Toy.Skin.Progress", 70);
    Saves().SetString("Game.Skin.Selected.Ring", "a");
    Saves().SetString("Game.Skin.Progress.CurrentSkin", "a");
    Saves().SetString("Game.Skin.Progress.PreviousSkin", "bar");
    Start();
    // The two lists are united without duplicates, and the skins owned by default are added.
    EXPECT_EQ(StoredList("Toy.Skin.Unlocked"), (Ids{"a", "b", "c", "plain", "red"}));
    // Progress is not summed: of 40 and 70 the game keeps 70, not 110.
    EXPECT_EQ(Game().skinProgress().Value, 70);
    EXPECT_EQ(Selected("Ring"), "a");
    // The merged keys are removed, so a later start does not merge them a second time. The old
    // selection is read but stays.
    EXPECT_FALSE(Saves().HasKey("Game.Skin.Unlocked") || Saves().HasKey("Game.Skin.Progress"));
    EXPECT_TRUE(Saves().HasKey("Game.Skin.Selected.Ring"));
    EXPECT_FALSE(Game().hasSkinProgressPreviousSkin()) << "the progress skins move only with an unlockable list";

    // With this key present the next start moves the progress skins. "bar" is still locked and
    // becomes the previous one. "a" was unlocked by the merge above, so it is dropped, though its
    // old key goes as well.
    Saves().SetString("Game.Skin.Unlockable", "");
    Restart();
    EXPECT_EQ(Game().skinProgressPreviousSkin().Value, "bar");
    EXPECT_FALSE(Game().hasSkinProgressCurrentSkin()) << "it is owned already";
    EXPECT_FALSE(Saves().HasKey("Game.Skin.Progress.CurrentSkin"));
}

}  // namespace
}  // namespace halvane::test
