/*
 * Watches the Game and App contexts and passes what changes to `TrackingService`. Most reports are
 * reactions with a filter that makes sure the components they read are present. The screen report
 * instead gathers changes in a flag and sends at the end of its own `Execute`, and the skin
 * selection report compares the present state with a stored copy. `TrackingService::Instance()` is
 * looked up at the time of each report, not when the systems are added.
 */
#include "services/tracking/tracking_systems.h"

#include "app/games/active_game.h"
#include "contexts/contexts.h"
#include "meta/level/level_service.h"
#include "services/privacy/privacy_service.h"
#include "services/tracking/tracking_service.h"
#include "util/strings.h"

namespace halvane {
namespace {

class TrackTopModalSystem final : public ecs::Feature {
public:
    // Two watchers and one report, so that a frame that changes both contexts sends one event.
    explicit TrackTopModalSystem(Contexts& contexts) : _contexts(contexts) {
        const auto note = [this] { _changed = true; };
        AddReactive("WatchModalHistory", contexts.game, GameMatcher::ModalHistory().Added(), note);
        AddReactive("WatchShowingAd", contexts.app, AppMatcher::ShowingAd().AddedOrRemoved(), note);
    }

    void Execute() override {
        // The watchers run in here and set the flag, so this has to come before the test.
        // `std::exchange` clears the flag as it reads it, which keeps the next frame silent unless
        // something changes again.
        Feature::Execute();
        if (!std::exchange(_changed, false)) return;

        const std::string game = ActiveGame(_contexts.app) ? ActiveGameName(_contexts.app) : std::string();
        // The game's name is lowered because `BaseName` returns lower case. With a game named
        // "Chess", the modal "Chess Pause Menu" becomes "chesspausemenu", then "pausemenu", and
        // the filters leave "pause".
        std::string screen = ReplaceAll(ReplaceAll(BaseName(), " ", ""), ToLower(game), "");
        for (const std::string_view filter : ScreenNameFilters) screen = ReplaceAll(screen, filter, "");
        TrackingService::Instance().TrackScreen(game, screen);
    }

private:
    static constexpr std::array ScreenNameFilters{"popup", "menu", "screen"};

    // An ad wins over an open modal, so the modal is reported again once the ad is gone. An empty
    // history, a null last entry or one without an asset falls through to "game".
    std::string BaseName() const {
        if (_contexts.app.isShowingAd()) return "ad";
        if (_contexts.game.hasModalHistory()) {
            const auto& history = _contexts.game.modalHistory().Value;
            if (!history.empty() && history.back() && history.back()->hasAsset()) {
                return ToLower(history.back()->asset().Value);
            }
        }
        return "game";
    }

    Contexts& _contexts;
    bool _changed = false;
};

// The first selection seen for a type is only stored, without an event. After that, with "red"
// stored and "blue" selected, "blue" is stored and reported once; a second call finds them equal
// and sends nothing.
void TrackChangedSelections(GameContext& game) {
    for (GameEntity& entity : game.GetEntities(GameMatcher::SkinSelected())) {
        const std::string type = entity.skinSelected().Type;
        const std::string id = entity.skinSelected().Id;
        GameEntity* const previous = game.GetEntityWithSkinPreviousSelected(type);
        if (!previous) {
            game.CreateEntity().AddSkinPreviousSelected(type, id);
        } else if (previous->skinPreviousSelected().Id != id) {
            previous->ReplaceSkinPreviousSelected(type, id);
            TrackingService::Instance().TrackSkinSelected(type, id, LevelService::CompletedLevels());
        }
    }
}

// The status and the start of the services may come in either order, so both trigger the report
// and the filter demands both. A status that arrives early is held back, and the later
// `AllServicesInitialized` reports it. The filter also guarantees that `report` can read the
// component.
void AddStatusReport(ecs::Feature& feature, std::string name, AppContext& app, const ecs::Matcher<AppEntity>& status,
                     std::function<void()> report) {
    feature
        .AddReactive(std::move(name), app, {AppMatcher::AllServicesInitialized().Added(), status.Added()},
                     std::move(report))
        .Where([&app, holders = app.GetGroup(status)](AppEntity&) {
            return app.areAllServicesInitialized() && !holders.IsEmpty();
        });
}

}  // namespace

void AddTrackTopModalSystem(ecs::Feature& feature, Contexts& contexts) {
    feature.Add<TrackTopModalSystem>(contexts);
}

void AddTrackSkinSelectedSystem(ecs::Feature& feature, Contexts& contexts) {
    GameContext& game = contexts.game;
    feature
        .AddReactive("TrackSkinSelectedSystem", game, GameMatcher::SkinChangedTrackRequest().Added(),
                     [&game](const ecs::EntityList<GameEntity>& requests) {
                         // A request carries nothing that is read here: it is marked for
                         // destruction, and one pass over the selections answers all requests of
                         // the batch.
                         for (GameEntity& request : requests) request.isDestroyed(true);
                         TrackChangedSelections(game);
                     })
        .OnInitialize([&game] { TrackChangedSelections(game); });
}

void AddTrackSkinUnlockedSystem(ecs::Feature& feature, Contexts& contexts) {
    feature
        .AddReactive("TrackSkinUnlockedSystem", contexts.game, GameMatcher::SkinUnlocked().Added(),
                     [](GameEntity& skin) {
                         TrackingService::Instance().TrackSkinUnlocked(skin.skinType().Value, skin.skinId().Value,
                                                                       LevelService::CompletedLevels());
                     })
        .Where([](GameEntity& skin) {
            // A skin that is still initializing is not reported as unlocked. The id and type are
            // checked because the reaction reads both.
            return skin.isSkinUnlocked() && !skin.isSkinInitializing() && skin.hasSkinId() && skin.hasSkinType();
        });
}

void AddTrackNetworkStatusSystem(ecs::Feature& feature, Contexts& contexts) {
    AppContext& app = contexts.app;
    AddStatusReport(feature, "TrackNetworkStatusSystem", app, AppMatcher::NetworkStatus(),
                    [&app] { TrackingService::Instance().TrackNetworkStatus(app.networkStatus().Value); });
}

void AddTrackTrackingAuthorizationStatusSystem(ecs::Feature& feature, Contexts& contexts) {
    AppContext& app = contexts.app;
    AddStatusReport(
        feature, "TrackTrackingAuthorizationStatusSystem", app, AppMatcher::TrackingAuthorizationStatus(), [&app] {
            TrackingService::Instance().TrackTrackingAuthorizationStatus(app.trackingAuthorizationStatus().Value);
        });
}

void AddTrackingAuthorizationStatusSystem(ecs::Feature& feature, Contexts& contexts) {
    feature.AddInitialize("TrackingAuthorizationStatusSystem", [&app = contexts.app] {
        // Setting the component also triggers the report of
        // `AddTrackTrackingAuthorizationStatusSystem`, if that was added, which waits for the
        // services to start.
        app.ReplaceTrackingAuthorizationStatus(PrivacyService::Instance().GetTrackingAuthorizationStatus());
    });
}

void AddTrackConsentAlertConfigSystem(ecs::Feature& feature, Contexts& contexts) {
    feature.AddReactive("TrackConsentAlertConfigSystem", contexts.app, AppMatcher::AllServicesInitialized().Added(),
                        [] {});
}

}  // namespace halvane
