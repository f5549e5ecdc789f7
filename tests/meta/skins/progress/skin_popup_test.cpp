// Earning a progress skin in the real game, with a catalogue of three such skins and 50 percent for each win.
#include "games/belvex/belvex_fixture.h"
#include "meta/skins/progress/level_complete_skin_popup_view.h"
#include "support/ad_steps.h"
#include "support/photograph.h"
#include "support/ui_checks.h"

namespace halvane::test {
namespace {

constexpr const char* kPopup = "Belvex LevelCompleteSkinPopup";
// Used as both the lowest and the highest pay, so the coins tell exactly how many wins were paid.
constexpr int kPay = 20;

// Replaces the random amounts by fixed ones, so that captions and coins can be compared exactly.
// The helpers follow the order of the popup: Win or EarnOffer opens it, Decline or Take answers an
// offer, and Continue leads to the next level.
class SkinPopupTest : public BelvexFixture {
protected:
    SkinPopupTest() {
        UseStraightLevels(*this, std::vector(12, 3));
        UseProgressSkins({"one", "two", "three"});
        PatchConfig("Belvex SkinConfig", "MinLevelForProgressSkin", 1);
        // The range from 50 to 51 yields 50: the first win shows 50% and the second 100%.
        PatchConfig("Belvex SkinConfig", "MinProgress", 50);
        PatchConfig("Belvex SkinConfig", "MaxProgress", 51);
        PatchConfig("Belvex CurrencyConfig", "CurrencyFromLevelCompleteMin", kPay);
        PatchConfig("Belvex CurrencyConfig", "CurrencyFromLevelCompleteMax", kPay);
        // Out of reach of the twelve levels, which keeps the ads between levels out of the way.
        // The videos for a skin are not affected.
        PatchConfig("Belvex LevelConfig", "MinLevelForAds", 100);
    }

    // Writes the whole catalogue anew, so it has to run before the start that reads it. "plain" is
    // unlocked by default and gives the player something to wear. Doubled braces come out as
    // single ones, and the empty pairs take the id, the unlock type and the default in that order.
    void UseProgressSkins(const std::vector<std::string>& ids) {
        constexpr std::string_view kSkin =
            R"({{"Id": "{}", "UnlockType": "{}", "UnlockedByDefault": {}, "UnlockOrder": 0,
                "LocalizedName": "Skin.Classic", "Icon": "Coin", "RingVisual": "Ring Classic"}})";
        std::string skins = fmt::format(kSkin, "plain", "Money", true);
        for (const std::string& id : ids) skins += "," + fmt::format(kSkin, id, "Progress", false);
        WriteAsset("configs/Belvex SkinsConfig.json", R"({"SkinPages": [], "RingSkins": [)" + skins + "]}");
    }

    // Valid only while the popup is shown, since the result of the search is dereferenced
    // unchecked. Caption depends on the same condition.
    LevelCompleteSkinPopupView& Popup() const { return *FindShown(kPopup)->Get<LevelCompleteSkinPopupView>(); }
    const std::string& Caption() const { return Popup().SkinProgress->ProgressText->Text(); }
    bool IsOffered() const { return IsShown("GetSkinButton"); }
    static GameEntity& Skin(const std::string& id) { return *Game().GetEntityWithSkinId(id); }
    static std::string Worn() { return Game().GetEntityWithSkinSelected("Ring")->skinSelected().Id; }
    static int Coins() { return Game().currency().Value; }

    // Until the popup waits for the player.
    void Win() {
        PourIntoHole();
        // Either button ends the wait, because a win may or may not fill the bar. A failed
        // assertion leaves just this helper, and the test goes on.
        ASSERT_TRUE(AdvanceUntil([&] { return IsOffered() || IsShown("ContinueButton"); }, 15));
        Advance(0.6f);
    }

    void Continue() {
        // The button may come up some time after the answer to an offer, so it is awaited before
        // the tap.
        ASSERT_TRUE(AdvanceUntil([&] { return IsShown("ContinueButton"); }));
        Tap("ContinueButton");
        Advance(1.2f);
    }

    // Fills the bar with one win, and returns the skin on offer.
    std::string EarnOffer() {
        // 90 and the 50 of a win exceed 100, so a single win fills the bar.
        Game().ReplaceSkinProgress(90);
        Win();
        // An expectation and not an assertion, as the latter needs a function that returns void.
        EXPECT_TRUE(IsOffered());
        return Game().skinProgressPreviousSkin().Value;
    }

    void Decline() {
        Tap("LoseSkinButton");
        Continue();
    }

    void Take() {
        Tap("GetSkinButton");
        WatchVideo(*this);
        Continue();
    }
};

TEST_F(SkinPopupTest, ASkinIsEarnedOverTwoRunsTakenAndKept) {
    Play();
    Win();
    EXPECT_EQ(Caption(), "50%");
    EXPECT_FALSE(IsOffered());
    // Quits without pressing Continue. The win must be paid all the same, and the 50 percent must
    // still be there for the next run.
    Quit();

    Play();
    EXPECT_EQ(Coins(), kPay) << "quitting on the popup pays the win";
    Win();
    EXPECT_EQ(Caption(), "100%");
    // An offer has to be answered first, so there is no way on yet.
    EXPECT_FALSE(IsShown("ContinueButton"));
    Tap("GetSkinButton");
    WatchVideo(*this);
    EXPECT_EQ(Caption(), "Unlocked!");
    EXPECT_TRUE(Game().GetEntityWithUnseenThemes("Ring"));
    Continue();

    // A crash skips whatever a regular quit would save, so everything checked below must have been
    // saved before it.
    CrashAndRestart();
    EXPECT_TRUE(Skin("one").isSkinUnlocked());
    EXPECT_EQ(Worn(), "one");
    EXPECT_EQ(Game().skinProgress().Value, 0);
    EXPECT_EQ(Coins(), 2 * kPay);
    EXPECT_EQ(LevelService::CompletedLevels(), 2);
}

TEST_F(SkinPopupTest, ADeclinedSkinComesBackOnlyWhenNoFreshOneIsLeft) {
    Play();
    EXPECT_EQ(EarnOffer(), "one");
    Decline();
    Quit();
    Play();
    // The refusal is remembered over the quit: the skin is marked as one to offer again, and the
    // worn one has not changed.
    EXPECT_TRUE(Skin("one").isSkinUnlockable());
    EXPECT_EQ(Worn(), "plain");

    // The skins not yet offered go first, in the order of the catalogue. "one" returns when both
    // are taken.
    for (const char* id : {"two", "three"}) {
        EXPECT_EQ(EarnOffer(), id);
        Take();
    }
    EXPECT_EQ(EarnOffer(), "one");
    Decline();
    EXPECT_EQ(EarnOffer(), "one") << "the last one left is offered twice running";
    Take();

    // With all three owned there is nothing left to earn, and a win leads to the plain popup.
    Win();
    EXPECT_TRUE(IsShown("Belvex LevelCompletePopup"));
}

TEST_F(SkinPopupTest, AnUnansweredOfferIsMadeAgain) {
    Play();
    EarnOffer();
    // The crash comes before any answer. One more win must be enough to bring the same skin back.
    Crash();
    Play();
    Win();
    ASSERT_TRUE(IsOffered());
    EXPECT_EQ(Game().skinProgressPreviousSkin().Value, "one");

    // Leaves the popup by another way, again without an answer, and the offer has to survive that
    // too.
    StartLevel(0);
    EXPECT_FALSE(IsShown(kPopup));
    Win();
    Take();
    EXPECT_EQ(Worn(), "one");
}

TEST_F(SkinPopupTest, TheBarMovesOnFromASkinThatWasUnlockedMeanwhile) {
    Play();
    Win();
    Continue();
    // The bar stands at 50 for "one" when that skin is unlocked elsewhere. The next win must fill
    // it for "two" and not offer a skin already owned.
    Skin("one").isSkinUnlocked(true);
    Win();
    Take();
    EXPECT_EQ(Worn(), "two");
}

TEST_F(SkinPopupTest, TheOfferOutlastsAMissingVideoAndOneClosedEarly) {
    Play();
    EarnOffer();
    SetAdFill(false);
    Tap("GetSkinButton");
    Advance(1);
    ASSERT_TRUE(IsShown("NoAdsPopup"));
    Tap("OkButton");
    Advance(1);
    // The offer is still open after the message, with its button as before.
    EXPECT_EQ(Popup().SkinProgress->ButtonLabel->Text(), "Get Classic");

    SetAdFill(true);
    Tap("GetSkinButton");
    // The aborted video unlocks nothing and leaves the button usable, so Take can go through the
    // whole way afterwards.
    CloseVideoEarly(*this);
    EXPECT_FALSE(Skin("one").isSkinUnlocked());
    Take();
    EXPECT_EQ(Worn(), "one");
    EXPECT_EQ(Coins(), kPay);
}

TEST_F(SkinPopupTest, HammeringTheButtonsAndEscapePaysOnceAndGoesOnByOneLevel) {
    Play();
    EarnOffer();
    // Both positions are noted while the buttons are up, so the clicks go on at the same points
    // after the buttons have gone.
    const Vector2 decline = FindShown("LoseSkinButton")->Position();
    const Vector2 take = FindShown("GetSkinButton")->Position();
    // Escape on its own must not dismiss the offer.
    PressKey(engine::Key::Escape);
    Advance(1);
    ASSERT_TRUE(IsOffered());

    // The Continue button comes up under both.
    for (int round = 0; round < 100 && IsShown(kPopup); ++round) {
        // Declining comes first in each round, so the click on the other button must come too late
        // to start a video. Hence the count of 0 below.
        Click(decline);
        Click(take);
        PressKey(engine::Key::Escape);
    }
    Advance(2);
    EXPECT_FALSE(IsShown(kPopup));
    EXPECT_EQ(App().totalRewardedVideos().Value, 0);
    EXPECT_FALSE(Skin("one").isSkinUnlocked());
    EXPECT_EQ(Coins(), kPay);
    EXPECT_EQ(LevelService::CompletedLevels(), 1);
    // One win and one step on from index 0. A Continue that counted twice would give 2.
    EXPECT_EQ(LevelService::CurrentLevel(), 1);
}

TEST_F(SkinPopupTest, ThePopupWaitsForItsLevelAndLeadsOnWithNothingToEarn) {
    // The first win comes too early for a skin and shows the plain popup. The second reaches the
    // level and chooses the skin popup.
    PatchConfig("Belvex SkinConfig", "MinLevelForProgressSkin", 2);
    UseProgressSkins({"one"});
    Play();
    Win();
    EXPECT_TRUE(IsShown("Belvex LevelCompletePopup"));
    Continue();

    // The last skin goes between the choice of the popup and its opening.
    PourIntoHole();
    ASSERT_TRUE(AdvanceUntil(IsDecided));
    // Two frames after the win the popup is chosen but not yet open. The skin unlocked in this gap
    // leaves it with nothing to show, so it must hide its bar and still lead on.
    Step(2);
    Skin("one").isSkinUnlocked(true);
    ASSERT_TRUE(AdvanceUntil([&] { return IsShown(kPopup); }));
    EXPECT_FALSE(Popup().SkinProgress->GetNode().IsActive());
    Continue();
    EXPECT_EQ(LevelService::CurrentLevel(), 2);
}

TEST_F(SkinPopupTest, AChestThatGetsReadyDuringTheWinComesInstead) {
    // Supplies an empty popup under the name the flow opens. The plus turns the lambda, which
    // captures nothing, into a plain function pointer.
    const ViewTemplate chests(
        "ChestsPopup", +[](Builder& ui, ModalUiPopup&) { ui.Popup({}, [] {}); });
    Play();
    PourIntoHole();
    ASSERT_TRUE(AdvanceUntil(IsDecided));
    Step(2);
    // Set after the win but before a popup has opened. The chest must take the place of the skin
    // popup, and the win then adds nothing to the bar.
    Game().isChestReady(true);
    Advance(3);
    EXPECT_TRUE(IsShown("ChestsPopup"));
    EXPECT_FALSE(IsShown(kPopup));
    EXPECT_EQ(Game().skinProgress().Value, 0);
}

class SkinPopupFitTest : public SkinPopupTest, public testing::WithParamInterface<const char*> {};

TEST_P(SkinPopupFitTest, EveryStageFits) {
    // The stage goes into both the failure message and the name of the photograph.
    const auto check = [&](const std::string& stage) {
        EXPECT_EQ(FindUiFaults(Popup().GetNode()), std::vector<std::string>{}) << stage;
        Photograph(*this, "SkinPopup" + stage);
    };
    PatchConfig("Belvex CurrencyConfig", "CurrencyMultiplierLevelStart", 1);
    Play();
    App().ReplaceLanguage(GetParam());
    // Two wins of 50 percent give the first two stages, a gain without an offer and then a full
    // bar. The refusal and a newly earned skin give the other two.
    Win();
    check("Gain");
    Continue();
    Win();
    check("Offer");
    Tap("LoseSkinButton");
    Advance(2);
    check("Declined");
    Continue();
    EarnOffer();
    Tap("GetSkinButton");
    WatchVideo(*this);
    Advance(2);
    check("Taken");
}

INSTANTIATE_TEST_SUITE_P(InEveryLanguage, SkinPopupFitTest, testing::ValuesIn(kLanguagesToFit));

}  // namespace
}  // namespace halvane::test
