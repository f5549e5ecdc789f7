// The real game with a catalogue of the tests' own, which has a skin of every unlock type.
#pragma once

#include <fmt/format.h>

#include "support/ad_steps.h"
#include "support/app_test.h"
#include "support/straight_levels.h"
#include "ui/widgets/labels.h"

namespace halvane::test {

// The roulette costs 100 and then 150, and a video pays 60.
class SkinShopTest : public AppTest {
protected:
    // The values are the number of page turns that Open makes, so they have to follow the order of
    // SkinPages in WriteCatalogue.
    enum Page { kCoins, kEarned, kVideos };

    SkinShopTest() {
        // The parentheses give eight entries of 2. Braces would give the two entries 8 and 2.
        UseStraightLevels(*this, std::vector(8, 2));
        // "Gone" is not among the records of WriteCatalogue, so the first page names a skin that
        // does not exist.
        WriteCatalogue(R"(["Start", "Second", "First", "Third", "Gone", "Priced"])");
        for (const auto& [field, value] :
             {std::pair{"BaseThemeCost", 100}, {"ThemeCostIncrease", 50}, {"AdReward", 60}, {"SkinUnlockLevel", 3}}) {
            PatchConfig("Belvex SkinConfig", field, value);
        }
        WriteAsset("text/English.txt", "Links.Instagram = https://example.org/belvex");
        SetCompletedLevels(2);
    }

    // Writes straight to the saves, so call it before Start, as the constructor does.
    void SetCompletedLevels(int count) {
        Saves().SetInt("Belvex.CompletedLevels", count);
        Saves().SetInt("Belvex.HighestLevel", count);
    }

    // firstPage is pasted in as it stands and has to be a JSON array of ids. The number of each
    // skin becomes its UnlockOrder, whose meaning goes with the type: 300 for "Priced" is a price,
    // 4 for "Veteran" a level.
    void WriteCatalogue(std::string_view firstPage) {
        const std::tuple<const char*, const char*, int> skins[] = {
            {"Start", "Money", 0},      {"Second", "Money", 4},         {"First", "Money", 2},
            {"Third", "Money", 9},      {"Priced", "Buy", 300},         {"Veteran", "Level", 4},
            {"Patient", "Time", 90},    {"Declined", "Progress", 1},    {"Ahead", "Progress", 2},
            {"Social", "Instagram", 0}, {"Boxed", "Chest", 0},          {"Retired", "Disabled", 0},
            {"Watched", "Rewarded", 0}, {"Lucky", "RewardedRandom", 1}, {"Luckier", "RewardedRandom", 2}};
        std::vector<std::string> records;
        for (const auto& [id, type, order] : skins) {
            // The list is still empty only for the first skin, so "Start" alone is owned by
            // default and gets the Classic look, and the others share the Chrome one. Doubled
            // braces are how fmt writes a literal brace.
            records.push_back(fmt::format(
                R"({{"Id": "{0}", "LocalizedName": "Skin.{3}", "UnlockType": "{1}", "UnlockOrder": {2},
                     "UnlockedByDefault": {4}, "Icon": "RingIcon{3}", "RingVisual": "Ring {3}"}})",
                id, type, order, records.empty() ? "Classic" : "Chrome", records.empty()));
        }
        WriteAsset("configs/Belvex SkinsConfig.json", fmt::format(R"({{"RingSkins": [{}], "SkinPages": [
            {{"LocalizedName": "Coins", "Type": "Ring", "SkinIds": {}}},
            {{"LocalizedName": "Earned", "Type": "Ring",
              "SkinIds": ["Veteran", "Patient", "Declined", "Ahead", "Social", "Boxed", "Retired"]}},
            {{"LocalizedName": "Videos", "Type": "Ring", "SkinIds": ["Watched", "Luckier", "Lucky"]}}]}})",
                                                                  fmt::join(records, ","), firstPage));
    }

    // The coins have to be in the saves before Start, because the game takes its currency from
    // there.
    void StartWithCoins(int coins, Page page = kCoins) {
        Saves().SetInt("Game.Currency", coins);
        Start();
        Open(page);
    }

    // Pages are counted from the first one, so kVideos takes two turns. The waits let a transition
    // end before the next tap.
    void Open(Page page = kCoins) {
        Advance(0.6f);
        TapAndWait("SkinButton");
        for (int turns = 0; turns < page; ++turns) TapAndWait("NextPageButton");
    }

    void TapAndWait(std::string_view name, float seconds = 0.5f) {
        Tap(name);
        Advance(seconds);
    }

    void Leave() {
        PressKey(engine::Key::Escape);
        Advance(0.6f);
    }

    // The node has to be shown, because the result is used unchecked. TextOf below answers "(not
    // shown)" instead, which makes a failed comparison readable.
    Vector2 CenterOf(std::string_view name) { return FindShown(name)->Position(); }
    std::string TextOf(std::string_view name) {
        const engine::Node* const node = FindShown(name);
        return node ? node->Get<UiLabel>()->Text() : "(not shown)";
    }
    bool IsEnabled(std::string_view button) { return FindShown(button)->Get<UiElement>()->IsEnabled(); }

    static int Coins() { return Game().currency().Value; }
    static bool Owns(const std::string& id) { return Game().GetEntityWithSkinId(id)->isSkinUnlocked(); }
    static std::string Selected() { return Game().GetEntityWithSkinSelected("Ring")->skinSelected().Id; }

    // Needs the shop open on the page with that skin. The crash then shows that ownership and
    // selection were already saved. Since it ends the run, the shop is closed afterwards and has
    // to be opened again for further checks.
    void ExpectWornForGood(const std::string& id) {
        EXPECT_TRUE(IsShown("Cell " + id + "/Selected"));
        EXPECT_FALSE(IsShown("Cell " + id + "/Lock"));
        CrashAndRestart();
        EXPECT_TRUE(Owns(id));
        EXPECT_EQ(Selected(), id);
    }
};

}  // namespace halvane::test
