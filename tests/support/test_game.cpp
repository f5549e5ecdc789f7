/*
 * Wraps a test's builder functions in a game whose features are made on first request. `TestGame`
 * returns a factory, and each call of that makes a separate game with its own copies of the
 * builders.
 */
#include "support/test_game.h"

#include "contexts/contexts.h"

namespace halvane::test {
namespace {

class BuiltGame final : public IGame {
public:
    BuiltGame(std::string name, FeatureBuilder viewBarrier, FeatureBuilder afterEventsBarrier)
        : _name(std::move(name)), _viewBarrier{std::move(viewBarrier)}, _afterEvents{std::move(afterEventsBarrier)} {}

    std::string Name() const override { return _name; }
    ecs::Feature* ViewBarrierSystems() override { return _viewBarrier.Get(); }
    ecs::Feature* AfterEventsBarrierSystems() override { return _afterEvents.Get(); }

    // Drops the systems but keeps the builders, so the next request builds both features anew.
    void Reset() override {
        _afterEvents.Systems.reset();
        _viewBarrier.Systems.reset();
    }

private:
    struct LazyFeature {
        FeatureBuilder Build;
        std::unique_ptr<ecs::Feature> Systems{};

        ecs::Feature* Get() {
            // Without a builder this stays null, which tells the caller that there is no such
            // feature.
            if (Build && !Systems) Build(*(Systems = std::make_unique<ecs::Feature>()), Contexts::sharedInstance());
            return Systems.get();
        }
    };

    std::string _name;
    LazyFeature _viewBarrier;
    LazyFeature _afterEvents;
};

}  // namespace

GameFactory TestGame(std::string name, FeatureBuilder viewBarrier, FeatureBuilder afterEventsBarrier) {
    const auto withReadyFlag = [viewBarrier](ecs::Feature& feature, Contexts& contexts) {
        if (viewBarrier) viewBarrier(feature, contexts);
        // Added after the test's own systems, and even when the test gives none, so the view
        // barrier feature always exists.
        feature.AddInitialize("GameReadySystem", [&] { contexts.app.isGameReady(true); });
    };
    return [=] { return std::make_unique<BuiltGame>(name, withReadyFlag, afterEventsBarrier); };
}

}  // namespace halvane::test
