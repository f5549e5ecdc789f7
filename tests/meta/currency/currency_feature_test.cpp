/*
 * Grants, spends and wins coins, and checks the balance, its change events, the flying particles
 * and what the saves keep. Grants are requests that a later frame turns into the balance, so the
 * tests step before they read it, or leave the step out on purpose to see a pending grant survive
 * a quit.
 */
#include <limits>

#include "meta/currency/currency_requests.h"
#include "meta/level/level_service.h"
#include "meta/level_flow_test.h"

namespace halvane::test {
namespace {

class CurrencyTest : public LevelFlowTest {
protected:
    static int Balance() { return Game().currency().Value; }
};

struct CurrencyEvents : IAnyCurrencyListener, IAnyStartFlyingParticlesListener {
    void OnAnyCurrency(GameEntity&, int value) override { Balances.push_back(value); }
    // The height is enough to tell which source a flight left from.
    void OnAnyStartFlyingParticles(GameEntity&, FlyingParticleType, const Vector2& from, int amount) override {
        Flights.emplace_back(from.y, amount);
    }

    std::vector<int> Balances;
    std::vector<std::pair<float, int>> Flights;
};

TEST_F(CurrencyTest, TheGrantsOfAFrameAreOneChangeAndThoseWithASourceFly) {
    PatchConfig("Belvex CurrencyConfig", "FlyingMoneyParticles", 20);
    Start();
    CurrencyEvents events;
    GameEntity& listener = Game().CreateEntity();
    listener.AddAnyCurrencyListener(events);
    listener.AddAnyStartFlyingParticlesListener(events);

    CollectCurrency(Game(), 5);
    CollectCurrency(Game(), 7);
    CollectCurrencyAt(Game(), Vector2(10, 30), 100);
    // The three grants make one change of 5 + 7 + 100 = 112. Only the last has a position, so
    // there is one flight, and its amount is the 20 particles set above, not the 100 coins.
    Step(2);
    EXPECT_EQ(events.Balances, std::vector{112});
    EXPECT_EQ(events.Flights, (std::vector{std::pair(30.0f, 20)}));
}

TEST_F(CurrencyTest, AGrantSurvivesACrashAfterItsFrameAndAQuitBeforeIt) {
    Start();
    CollectCurrency(Game(), 30);
    Step();
    CrashAndRestart();
    Pause();
    // No frame follows this grant, so the quit itself has to store it: 30 + 12 = 42.
    CollectCurrency(Game(), 12);
    Restart();
    EXPECT_EQ(Balance(), 42);
}

TEST_F(CurrencyTest, TheBalanceNeitherOverflowsNorGoesBelowZero) {
    constexpr int kMost = std::numeric_limits<int>::max();
    Saves().SetInt("Game.Currency", -5);
    Start();
    EXPECT_EQ(Balance(), 0);
    // Each amount is granted twice within a frame, so the sum of the requests can itself pass the
    // limit: twice the highest int must still end at the highest int.
    for (const auto& [amount, balance] : {std::pair(-1, 0), {kMost, kMost}, {1, kMost}}) {
        CollectCurrency(Game(), amount);
        CollectCurrency(Game(), amount);
        Step();
        EXPECT_EQ(Balance(), balance);
    }
}

TEST_F(CurrencyTest, OnlySpendingCountsAsSpent) {
    Saves().SetInt("Game.Currency", 100);
    Start();
    // Lowering the balance from 100 to 60 counts as spending 40. The later grant of 25 must leave
    // that total alone.
    Game().ReplaceCurrency(60);
    Step();
    CrashAndRestart();
    CollectCurrency(Game(), 25);
    Step(2);
    EXPECT_EQ(Balance(), 85);
    EXPECT_EQ(Game().totalCurrencySpent().Value, 40);
}

TEST_F(CurrencyTest, EachLevelHasItsOwnFixedRewardWithinTheRange) {
    PatchConfig("Belvex CurrencyConfig", "CurrencyFromLevelCompleteMin", 10);
    PatchConfig("Belvex CurrencyConfig", "CurrencyFromLevelCompleteMax", 12);
    const auto rewards = [&] {
        std::vector<int> amounts;
        for (int level = 0; level < 20; ++level) {
            LevelService::StartLevel(level);
            Step(2);
            // The last level's reward has to be gone by now, or the amount read after the win
            // could be an old one.
            EXPECT_FALSE(Game().hasLevelEndCurrency());
            Win();
            amounts.push_back(Game().levelEndCurrency().Value);
        }
        return amounts;
    };
    Start();
    const auto amounts = rewards();
    // Twenty levels must between them give 10, 11 and 12 and nothing else, so here both ends of
    // the range are paid.
    EXPECT_EQ(std::set(amounts.begin(), amounts.end()), (std::set{10, 11, 12}));
    Restart();
    EXPECT_EQ(rewards(), amounts);
}

}  // namespace
}  // namespace halvane::test
