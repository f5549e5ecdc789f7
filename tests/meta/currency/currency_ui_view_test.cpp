/*
 * Checks how a balance label and the coins that fly to it behave when currency is gained. The
 * tests put balances on the game's canvas through AddBalance, collect currency with or without a
 * source point and let time pass, after which IconsInFlight gives the positions of the active
 * icons. The balance and the clock run on within a test, so each expected figure rests on the
 * gains and waits before it.
 */
#include "meta/currency/currency_ui_view.h"

#include "meta/currency/currency_requests.h"
#include "meta/level_end/level_end_fixture.h"

namespace halvane::test {
namespace {

class CurrencyUiTest : public LevelEndFixture {
protected:
    static constexpr Vector2 kSource{270, 200};

    CurrencyUiView& AddBalance(Vector2 corner, BalanceVisibility visibility = BalanceVisibility::Always) {
        return AddToCanvas([&](Builder& ui) { return BuildBalance(ui, visibility).At(corner); });
    }

    static std::vector<Vector2> IconsInFlight() {
        std::vector<Vector2> positions;
        for (const engine::Node* icon : NodeOf(*Game().gameCanvasEntity()).Find("FlyingCurrency")->Children()) {
            if (icon->IsActive()) positions.push_back(icon->Position());
        }
        return positions;
    }
};

TEST_F(CurrencyUiTest, CoinsFlyToTheNewestBalanceWhileItCountsUp) {
    Play();
    CollectCurrencyAt(Game(), kSource, 5);
    Advance(0.3f);
    EXPECT_THAT(IconsInFlight(), testing::IsEmpty()) << "there is nowhere to fly to";

    AddBalance(align::kBottomLeft);
    const Vector2 target = AddBalance(align::kTopRight).GetPosition();
    // The newest balance is switched off at once, which leaves the top right one as the newest
    // that can receive coins.
    AddBalance(align::kBottomRight).GetNode().SetActive(false);
    EXPECT_EQ(TextOf("Balance/Amount"), "5");
    CollectCurrencyAt(Game(), kSource, 100);
    Advance(0.5f);
    EXPECT_EQ(std::ssize(IconsInFlight()), 12);
    EXPECT_THAT(std::stoi(TextOf("Balance/Amount")), testing::AllOf(testing::Gt(5), testing::Lt(105)));

    Vector2 lastSeen{};
    // Keeps the position from the last frame that still had an icon, as nothing is left to measure
    // once the list is empty.
    for (; !IconsInFlight().empty(); Step()) lastSeen = IconsInFlight().back();
    EXPECT_LT(glm::distance(lastSeen, target), 80) << "a frame before it lands";
    Advance(0.3f);
    EXPECT_EQ(TextOf("Balance/Amount"), "105");
}

TEST_F(CurrencyUiTest, ACountThatIsCutShortStillEndsAtTheTrueBalance) {
    // Around this value neighbouring floats lie 128 apart, so a count that ended on a float could
    // not show a gain of 50 exactly. The largest sum, 2000000101, still fits an int.
    Saves().SetInt("Game.Currency", 2'000'000'001);
    Play();
    engine::Node& balance = AddBalance(align::kTopRight).GetNode();
    const auto gain = [&](float seconds) {
        CollectCurrencyAt(Game(), kSource, 50);
        Advance(seconds);
    };
    gain(1);
    EXPECT_EQ(TextOf("Balance/Amount"), "2000000051");

    gain(0.3f);
    balance.SetActive(false);
    balance.SetActive(true);
    // No time has passed since the balance came back, so it has to show the full sum at once.
    EXPECT_EQ(TextOf("Balance/Amount"), "2000000101");

    gain(0.3f);
    Game().ReplaceCurrency(7);
    Advance(1);
    EXPECT_EQ(TextOf("Balance/Amount"), "7");
}

TEST_F(CurrencyUiTest, AHiddenBalanceComesOnlyForFlyingCoins) {
    Play();
    for (const auto visibility : {BalanceVisibility::FromGain, BalanceVisibility::DuringGain}) {
        engine::Node& balance = AddBalance(align::kTopRight, visibility).GetNode();
        CollectCurrency(Game(), 5);
        Advance(1);
        EXPECT_FALSE(IsShown("Balance"));
        CollectCurrencyAt(Game(), kSource, 5);
        Advance(0.6f);
        EXPECT_TRUE(IsShown("Balance"));
        // This is 1.9 s after the gain, when only the FromGain balance is still up.
        Advance(1.3f);
        EXPECT_EQ(IsShown("Balance"), visibility == BalanceVisibility::FromGain);
        // IsShown looks by name, so the first pass removes its balance before the second adds
        // another.
        balance.Destroy();
    }
}

}  // namespace
}  // namespace halvane::test
