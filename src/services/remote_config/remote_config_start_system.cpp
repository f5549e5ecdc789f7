/*
 * Holds the startup at the PreServices barrier while the remote configuration is prepared. Control
 * passes through a chain of callbacks: Firebase reports ready, the configurations are registered,
 * the defaults are set, the document is fetched, activated and applied, and the barrier is
 * released. A failed Firebase start, a disabled remote config and a failed fetch leave the chain
 * early, but release the barrier too.
 */
#include "services/remote_config/remote_config_start_system.h"

#include "app/config/app_config.h"
#include "app/config/currency_config.h"
#include "app/config/game_config.h"
#include "app/config/level_config.h"
#include "app/config/lighting_config.h"
#include "app/config/physics_config.h"
#include "app/config/scene_config.h"
#include "app/config/service_config.h"
#include "app/config/skin_config.h"
#include "app/config/skins_config.h"
#include "sdk/remote_config/remote_config_source.h"
#include "services/remote_config/remote_config_service.h"
#include "util/logging/logger.h"
#include "util/main_thread_dispatcher.h"
#include "util/strings.h"

namespace halvane {
namespace {

using sdk::IRemoteConfigSource;

constexpr Logger kLogger("InitializeFirebaseRemoteConfigSystem");

// Null for a component that holds none of the framework's configurations.
std::shared_ptr<SearchableConfigObject> ConfigIn(const ConfigEntity& entity, int componentId) {
    using Id = ConfigComponentsLookup;
    // A configuration type without a case here is never registered, even if it implements
    // `IRemoteConfig`.
    switch (componentId) {
        case Id::AppConfig: return entity.appConfig().value;
        case Id::CurrencyConfig: return entity.currencyConfig().value;
        case Id::GameConfig: return entity.gameConfig().value;
        case Id::LevelConfig: return entity.levelConfig().value;
        case Id::LightingConfig: return entity.lightingConfig().value;
        case Id::PhysicsConfig: return entity.physicsConfig().value;
        case Id::SceneConfig: return entity.sceneConfig().value;
        case Id::ServiceConfig: return entity.serviceConfig().value;
        case Id::SkinConfig: return entity.skinConfig().value;
        case Id::SkinsConfig: return entity.skinsConfig().value;
        default: return nullptr;
    }
}

// A file that cannot be read gives an empty text, which UpdateRemoteConfig ignores.
std::string DefaultDocument() {
    return engine::Resources::Instance().ReadFile("text/RemoteConfig.txt").value_or("");
}

}  // namespace

InitializeFirebaseRemoteConfigSystem::InitializeFirebaseRemoteConfigSystem(Contexts& contexts)
    : _contexts(contexts), _startup(contexts.app, StartupBarrier::PreServices) {}

void InitializeFirebaseRemoteConfigSystem::Initialize() {
    kLogger.Info("Initialize Firebase Remote Config");
    // Held before the request is created, so that an immediate answer cannot release a step that
    // is not yet held.
    _startup.Hold();
    _contexts.app.CreateEntity().AddInitializeFirebase(Bind([this](bool ready) { OnSuiteReady(ready); }));
}

void InitializeFirebaseRemoteConfigSystem::OnSuiteReady(bool ready) {
    if (!ready) {
        kLogger.Error("Could not initialize Firebase Remote Config due to failed Firebase initialization");
        return _startup.Release();
    }
    // With remote config switched off, nothing is registered or fetched, and Finish still has to
    // run to let the startup go on.
    if (!_contexts.config.app().UseRemoteConfig) return Finish(false);

    // Comes before the fetch, so that the configurations are known when the document arrives.
    RegisterConfigs();
    const auto fetch = Bind([this] {
        FetchConfigs(IRemoteConfigSource::kDefaultCacheExpiration, Bind([this](bool fetched) { Finish(fetched); }));
    });
    // The callback only queues the fetch, so the fetch starts from the main thread dispatcher
    // wherever the callback itself runs. The dispatcher is captured by value, which spares the
    // callback from reaching through `this`.
    IRemoteConfigSource::Instance().SetDefaults(
        {{FirebaseRemoteConfigService::kParameter, DefaultDocument()}},
        [dispatcher = _contexts.app.mainThreadDispatcher().Value, fetch] { dispatcher->Queue(fetch); });
}

void InitializeFirebaseRemoteConfigSystem::FetchConfigs(TimeSpan cacheExpiration,
                                                        std::function<void(bool)> onComplete) {
    IRemoteConfigSource::Instance().Fetch(cacheExpiration,
                                          [onComplete = std::move(onComplete)](const std::string& error) {
                                              if (!error.empty()) {
                                                  kLogger.Warn("Could not fetch remote config: {}", error);
                                                  // Nothing is activated or replaced on this path, so
                                                  // the document already in the config context stays
                                                  // in force.
                                                  if (onComplete) onComplete(false);
                                                  return;
                                              }
                                              IRemoteConfigSource::Instance().Activate([onComplete](bool activated) {
                                                  // Must follow the activation, since it reads the
                                                  // activated value. It runs even when `activated` is
                                                  // false; that flag is only logged, and the `true`
                                                  // passed on below speaks of the fetch alone.
                                                  FirebaseRemoteConfigService::Instance().UpdateRemoteConfig();
                                                  kLogger.Info("Fetched remote config: {}", BoolText(activated));
                                                  if (onComplete) onComplete(true);
                                              });
                                          });
}

void InitializeFirebaseRemoteConfigSystem::RegisterConfigs() {
    // Subscribing covers the components that are added later, and the loop below covers those
    // already there. AddConfig adds a component itself; should that come back through this
    // subscription, ConfigIn returns null for it and the round ends.
    _laterConfigs = _contexts.config.OnComponentAdded([this](ConfigEntity& entity, int id) { AddConfig(entity, id); });
    for (ConfigEntity& entity : _contexts.config.GetEntities()) {
        for (int id = 0; id < ConfigComponentsLookup::TotalComponents; ++id) {
            if (entity.HasComponent(id)) AddConfig(entity, id);
        }
    }
}

void InitializeFirebaseRemoteConfigSystem::AddConfig(ConfigEntity& entity, int componentId) {
    // The cast gives null both for a component that ConfigIn does not know and for a configuration
    // that takes no overrides.
    const auto config = std::dynamic_pointer_cast<IRemoteConfig>(ConfigIn(entity, componentId));
    if (!config) return;
    kLogger.Info("Found remote config: {} {}", entity.ToString(), ConfigComponentsLookup::componentNames[componentId]);
    entity.ReplaceIRemoteConfig(config);
    // A document from an earlier run may already be present, and a configuration that registers
    // after it would otherwise miss it.
    if (_contexts.config.hasRemoteConfig()) config->Update();
}

// Reached with false when remote config is off or the fetch failed. The value is only logged, as
// the startup continues either way.
void InitializeFirebaseRemoteConfigSystem::Finish(bool fetched) {
    kLogger.Info("Firebase Remote Config initialized (Fetched: {})", BoolText(fetched));
    _startup.Release();
}

}  // namespace halvane
