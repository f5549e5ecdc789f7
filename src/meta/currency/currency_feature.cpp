/*
 * Turns collected currency requests into a stored balance and keeps a running total of what has
 * been spent. The collecting system sums the waiting requests, replaces Currency, runs the
 * balance's storing system itself and then clears the key of uncollected grants. The spending
 * system compares the new balance with the last one it saw and adds a drop to the total.
 * Registration order matters: the balance is loaded first, then saved grants and an unpaid win
 * become requests, and the collector comes after them.
 */
#include "meta/currency/currency_feature.h"

#include <algorithm>
#include <optional>

#include "app/config/currency_config.h"
#include "app/user_data/user_data_system.h"
#include "contexts/contexts.h"
#include "engine/render/camera.h"
#include "engine/storage/preferences.h"
#include "meta/currency/currency_requests.h"
#include "meta/currency/win_reward.h"
#include "services/analytics_suite/user_properties.h"
#include "ui/views/view_factories.h"
#include "util/math/integers.h"

namespace halvane {
namespace {

std::optional<Vector2> SourceOnScreen(const GameEntity& request) {
    if (request.hasCurrencySourceScreen()) return request.currencySourceScreen().Value;
    const engine::Camera* const camera = engine::Camera::Main();
    // A world source without a main camera gives no flight, but the amount is still paid.
    if (!request.hasCurrencySourceWorld() || !camera) return std::nullopt;
    return Vector2(camera->WorldToScreenPoint(request.currencySourceWorld().Value));
}

class CollectCurrencySystem : public ecs::ReactiveSystem<GameEntity> {
public:
    CollectCurrencySystem(Contexts& contexts, ecs::System& userData)
        : ReactiveSystem(contexts.game,
                         GameMatcher::AllOf(GameMatcher::CurrencyAmount(), GameMatcher::CurrencyCollected()).Added()),
          _contexts(contexts),
          _userData(userData) {}

    // What was granted in the last pass is still paid.
    void TearDown() override { Execute(); }

private:
    void React(const ecs::EntityList<GameEntity>& requests) override {
        GameContext& game = _contexts.game;
        int sum = 0;
        for (GameEntity& request : requests) {
            const int amount = request.currencyAmount().Value;
            if (const auto source = SourceOnScreen(request)) {
                // The cap limits the icons, not the payment: with a cap of 10, a request for 25
                // sends 10 icons and adds 25.
                const int icons = std::min(amount, _contexts.config.currency().FlyingMoneyParticles);
                game.CreateEntity().AddStartFlyingParticles(FlyingParticleType::Currency, *source, icons);
            }
            sum = SaturatingAdd(sum, amount);
            request.isDestroyed(true);
        }
        // Comes after the flights are requested, because the balance view looks for
        // StartFlyingParticles entities to choose between counting up and showing the value at
        // once.
        game.ReplaceCurrency(std::max(SaturatingAdd(game.currency().Value, sum), 0));
        // Stored in this frame, together with whatever earned it.
        _userData.Execute();
        // Deleted after the store, so the waiting sum goes once the balance that includes it has
        // been handed to storage.
        engine::Preferences::Instance().DeleteKey(kUncollectedGrantsKey);
    }

    Contexts& _contexts;
    ecs::System& _userData;
};

// Sees only the net change of a frame.
class TotalCurrencySpentSystem : public ecs::ReactiveSystem<GameEntity> {
public:
    TotalCurrencySpentSystem(GameContext& game, ecs::System& userData)
        : ReactiveSystem(game, GameMatcher::Currency().Added()), _game(game), _userData(userData) {}

    // Starts from the loaded balance, so that a drop before the first pass is counted too.
    void Initialize() override { _balance = _game.currency().Value; }
    void TearDown() override { Execute(); }

private:
    void React(const ecs::EntityList<GameEntity>&) override {
        const int before = std::exchange(_balance, std::max(_game.currency().Value, 0));
        // A gain just moves the reference point. Earning 50 and spending 30 in one frame is a net
        // gain of 20, so nothing is added; a fall from 100 to 70 adds 30.
        if (_balance >= before) return;
        _game.ReplaceTotalCurrencySpent(SaturatingAdd(_game.totalCurrencySpent().Value, before - _balance));
        _userData.Execute();
    }

    GameContext& _game;
    ecs::System& _userData;
    int _balance = 0;
};

}  // namespace

CurrencyFeature::CurrencyFeature(Contexts& contexts) {
    GameContext& game = contexts.game;
    AddInitialize("InitializeFlyingCurrencySystem", [&game] { CreateGameCanvasView(game, "FlyingCurrency", true); });
    auto& balance = Add<UserDataSystem<GameEntity>>(
        "CurrencyUserDataSystem", "Game.Currency", game, GameMatcher::Currency().Added(),
        [&game](const std::string& key) { game.ReplaceCurrency(std::max(LoadPreference(key, 0), 0)); },
        [&game](const std::string& key) { StorePreference(key, game.currency().Value); });
    // Uses CollectCurrency, not GrantCurrency, since the amount is already under the key and would
    // be added to it again. With 30 waiting and an unpaid win of 20, the key then holds 50, and
    // the collector pays both requests before deleting it.
    AddInitialize("RestoreUncollectedGrantsSystem", [&game] {
        if (const int amount = LoadPreference(kUncollectedGrantsKey, 0); amount > 0) CollectCurrency(game, amount);
    });
    AddUnpaidWinSystem(*this, game);
    Add<CollectCurrencySystem>(contexts, balance);

    auto& spent = AddStoredValue(*this, "TotalCurrencySpentUserDataSystem", "Game.CurrencySpent", game,
                                 GameMatcher::TotalCurrencySpent(), &GameContext::totalCurrencySpent,
                                 &GameContext::ReplaceTotalCurrencySpent);
    // Loading the total counts as a change, so it is also reported at the start.
    spent.AfterStore(
        [&game](const std::string&) { SetUserProperty("total_coins_spent", game.totalCurrencySpent().Value); });
    Add<TotalCurrencySpentSystem>(game, spent);
}

}  // namespace halvane
