/*
 * Starts the attribution library when the services are initialised, then keeps it supplied with
 * session data. InitAdjustSystem holds the Services barrier from Initialize until React has passed
 * on the consents and called Start. The systems added by AddAttributionSessionSystems wait for all
 * services to be initialised. From there one of them polls for the device id and stores it as
 * AdId, and that component in turn triggers the system that gives the id to the ad service.
 */
#include "services/attribution/attribution_systems.h"

#include "app/config/service_config.h"
#include "app/games/active_game.h"
#include "engine/scene/routine.h"
#include "engine/scene/template.h"
#include "sdk/attribution/attribution_sdk.h"
#include "services/ads/ad_service.h"
#include "services/privacy/consents.h"
#include "services/privacy/locale_service.h"
#include "util/assets/assets.h"
#include "util/logging/logger.h"

namespace halvane {
namespace {

using sdk::IAttributionSdk;

constexpr Logger kLogger("InitAdjustSystem");

// Where a library that needs an object in the scene puts its behaviour. The stand-in needs none.
const engine::TemplateRegistration kAdjust("Adjust", [](engine::Node&) {});

// Waits for the library's device id and publishes it as the AdId component.
class GetAdjustAdIdSystem final : public ecs::ReactiveSystem<AppEntity>, public Trackable {
public:
    explicit GetAdjustAdIdSystem(AppContext& app)
        : ReactiveSystem(app, AppMatcher::AllServicesInitialized().Added()), _app(app) {}

private:
    void React(const ecs::EntityList<AppEntity>&) override { StartRoutine(*this, PollDeviceId()); }

    // Asks at once and then every second until the id is no longer empty. There is no limit on the
    // tries, so AdId stays unset for as long as the library has no id.
    engine::Routine PollDeviceId() {
        std::string id;
        while ((id = IAttributionSdk::Instance().DeviceId()).empty()) co_await engine::WaitSeconds(1);
        // Setting the component is what wakes "SetMaxUserIdSystem" below.
        _app.ReplaceAdId(id);
    }

    AppContext& _app;
};

}  // namespace

InitAdjustSystem::InitAdjustSystem(Contexts& contexts)
    : ReactiveSystem(contexts.app, AppMatcher::InitializeServices().Added()),
      _contexts(contexts),
      _startup(contexts.app, StartupBarrier::Services) {}

// The hold is taken here, before React can run, so that the barrier already counts this step when
// the services begin to start.
void InitAdjustSystem::Initialize() {
    _startup.Hold();
    _contexts.app.isUserAffectedByLimitedAdjustTracking(
        LocaleService::IsLimitedAdjustTracking(LocaleService::Instance().CountryCode()));
    Assets::Instantiate(false, "Adjust");
}

// Both consent answers are given to the library before Start, so that it begins with them in
// force. They are read once here: a later change of consent does not pass through this method.
void InitAdjustSystem::React(const ecs::EntityList<AppEntity>&) {
    constexpr auto kEnvironment = sdk::AttributionEnvironment::Production;
    kLogger.Info("Initialize Adjust");
    kLogger.Info("AdjustEnvironment: {}", NameOf(kEnvironment));

    IAttributionSdk& attribution = IAttributionSdk::Instance();
    attribution.SetEnabled(HasAnalyticsConsent(_contexts.app));
    // Separate from the switch above: a player may allow analytics and still refuse advertising,
    // and then only the sharing is turned off.
    if (!HasAdvertisingConsent(_contexts.app)) attribution.DisableThirdPartySharing();

    const IServiceConfig& config = _contexts.config.service();
    attribution.Start({.AppToken = config.AdjustAppToken,
                       .Environment = kEnvironment,
                       .AllowSuppressLogLevel = true,
                       .DelayStart = 10,
                       .LogLevel = config.AdjustLogLevel,
                       .OnLog = [](const std::string& message) { kLogger.Debug("{}", message); },
                       .AppSecret = {config.AdjustSecretId, config.AdjustSecretInfo1, config.AdjustSecretInfo2,
                                     config.AdjustSecretInfo3, config.AdjustSecretInfo4}});
    // Comes after Start, since whatever waits on the barrier may go on from here.
    _startup.Release();
}

void AddAttributionSessionSystems(ecs::Feature& feature, Contexts& contexts) {
    AppContext& app = contexts.app;
    // Counterpart of the DelayStart given to Start: once all services are initialised, the library
    // is told to send what it has held back.
    feature.AddReactive("AddAdjustSessionCallbackParameterSystem", app, AppMatcher::AllServicesInitialized().Added(),
                        [] { IAttributionSdk::Instance().SendFirstPackages(); });
    // Two triggers are needed. A game change before the services are ready is dropped by the Where
    // condition, and the AllServicesInitialized trigger then picks up whichever game is active by
    // that time.
    feature
        .AddReactive("AddAdjustGameSwitchSessionCallbackParameterSystem", app,
                     {AppMatcher::AllServicesInitialized().Added(), AppMatcher::ActiveGame().AddedOrRemoved()},
                     [&app] {
                         IAttributionSdk& attribution = IAttributionSdk::Instance();
                         // Removed first in every case: a switch from one game to another replaces
                         // the name, and leaving a game with none to follow leaves no stale "game"
                         // behind.
                         attribution.RemoveSessionCallbackParameter("game");
                         if (ActiveGame(app)) attribution.AddSessionCallbackParameter("game", ActiveGameName(app));
                     })
        .Where([&app](AppEntity&) { return app.areAllServicesInitialized(); });
    feature.Add<GetAdjustAdIdSystem>(app);
    feature.AddReactive("SetMaxUserIdSystem", app, AppMatcher::AdId().Added(),
                        [](AppEntity& entity) { AdService::Instance().SetUserId(entity.adId().Value); });
}

}  // namespace halvane
