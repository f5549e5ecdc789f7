/*
 * Brings the analytics suite up on request and keeps some user properties current. A request is an
 * App entity: one system gathers the requests, has the suite check its dependencies, and answers
 * and destroys them on the main thread. The modules system is itself such a requester; it asks
 * when the services start, then sets up analytics and crash collection. Startup is held until it
 * has its answer, whether good or bad.
 */
#include "services/analytics_suite/firebase_feature.h"

#include "app/config/config_systems.h"
#include "app/startup/service_system.h"
#include "engine/platform/device.h"
#include "services/analytics_suite/user_properties.h"
#include "services/links/link_inbox.h"
#include "services/privacy/consents.h"
#include "services/remote_config/remote_config_service.h"
#include "services/remote_config/remote_config_start_system.h"
#include "util/logging/logger.h"
#include "util/main_thread_dispatcher.h"

namespace halvane {
namespace {

using sdk::DependencyStatus;
using sdk::IAnalyticsSuite;

// Serves the requests. Until one check has succeeded, each frame's requests start a check of their own.
class InitializeFirebaseSystem final : public ecs::ReactiveSystem<AppEntity>, public Trackable {
public:
    explicit InitializeFirebaseSystem(AppContext& app)
        : ReactiveSystem(app, AppMatcher::InitializeFirebase().Added()), _app(app) {}

private:
    static constexpr Logger kLogger{"InitializeFirebaseSystem"};

    using Requests = std::vector<ecs::EntityRef<AppEntity>>;

    void React(const ecs::EntityList<AppEntity>& entities) override {
        // The list serves only this call, while the answer may come frames later, so the requests
        // are kept as references that can tell whether their entity still exists.
        Requests requests(entities.begin(), entities.end());
        if (_initialized) {
            kLogger.Info("Firebase already initialized, skipping");
            // After one success, later requests are answered within this call, without another
            // check.
            return Complete(requests, true);
        }

        kLogger.Info("Initialize Firebase");
        // Entity handles belong to the main thread, so only a number travels with the answer.
        const int check = ++_checksStarted;
        // With check 1 still running, requests of a later frame wait under 2. Each answer then
        // completes only its own group, in whichever order the two arrive.
        _waiting[check] = std::move(requests);
        const auto onChecked = Bind([this, check](DependencyStatus status) { OnChecked(check, status); });
        IAnalyticsSuite::Instance().CheckAndFixDependencies(
            [dispatcher = _app.mainThreadDispatcher().Value, onChecked](DependencyStatus status) {
                // The capture with an initializer makes a non-const copy, which a plain capture of
                // the const value wouldn't, and mutable allows calling it.
                dispatcher->Queue([onChecked = onChecked, status]() mutable { onChecked(status); });
            });
    }

    void OnChecked(int check, DependencyStatus status) {
        const bool available = status == DependencyStatus::Available;
        if (available) {
            _initialized = true;
            kLogger.Debug("Firebase initialized");
            // The app is opened before the requests are completed, because their callbacks may use
            // the suite right away. After a failed check _initialized stays false, so a later
            // request tries again.
            IAnalyticsSuite::Instance().OpenDefaultApp();
        } else {
            kLogger.Error("Could not resolve all Firebase dependencies: {}", NameOf(status));
        }
        // extract takes the group out of the map before any callback runs, and gives an empty
        // handle if the number isn't there.
        if (const auto waiting = _waiting.extract(check)) Complete(waiting.mapped(), available);
    }

    static void Complete(const Requests& requests, bool ready) {
        for (const auto& request : requests) {
            // The entity may have been destroyed while the check was running; its callback is then
            // skipped.
            if (!request) continue;
            // The callback is copied out of the component, so it stays alive even if it destroys
            // its own entity. That is also why the reference is tested again before Destroy.
            if (const auto onComplete = request->initializeFirebase().OnComplete) onComplete(ready);
            if (request) request->Destroy();
        }
    }

    AppContext& _app;
    bool _initialized = false;
    int _checksStarted = 0;
    std::map<int, Requests> _waiting;
};

// Sets analytics and crash reports up, with the consent that stands when the services start.
class InitializeFirebaseModulesSystem final : public ecs::ReactiveSystem<AppEntity>, public Trackable {
public:
    explicit InitializeFirebaseModulesSystem(AppContext& app)
        : ReactiveSystem(app, AppMatcher::InitializeServices().Added()),
          _app(app),
          _startup(app, StartupBarrier::Services) {}

    // Held from initialization on, well before the request is made, so that startup can't pass
    // this barrier in between.
    void Initialize() override { _startup.Hold(); }

private:
    static constexpr Logger kLogger{"InitializeFirebaseModulesSystem"};

    void React(const ecs::EntityList<AppEntity>&) override {
        kLogger.Info("Initialize Firebase Modules");
        // Consent is read while the request is being made, not when the answer comes; a change
        // during the check doesn't reach SetUpModules.
        _app.CreateEntity().AddInitializeFirebase(Bind([this, consent = HasAnalyticsConsent(_app)](bool ready) {
            if (ready) {
                SetUpModules(consent);
            } else {
                kLogger.Error("Could not initialize Firebase Module due to failed Firebase initialization");
            }
            // Released after a failure too, since otherwise a device without a working suite would
            // never get past the barrier.
            _startup.Release();
        }));
    }

    static void SetUpModules(bool consent) {
        IAnalyticsSuite& suite = IAnalyticsSuite::Instance();
        const engine::Device& device = engine::Device::Instance();
        // The switch comes before the user id and the property, so without consent collection is
        // already off when they are set.
        suite.SetAnalyticsCollectionEnabled(consent);
        suite.SetUserId(device.UniqueIdentifier());
        SetUserProperty("device_ram", device.Info().MemoryMegabytes);
        suite.SetCrashCollectionEnabled(consent);
        kLogger.Info("Firebase Modules initialized");
    }

    AppContext& _app;
    PendingStep _startup;
};

void AddUserPropertySystems(ecs::Feature& feature, AppContext& app) {
    feature.AddReactive("SetFirebaseAdIdSystem", app, AppMatcher::AdId().Added(),
                        [](AppEntity& entity) { SetUserProperty("ad_id", entity.adId().Value); });
    feature
        .AddReactive("SetFirebaseAdsDisabledSystem", app,
                     {AppMatcher::AllServicesInitialized().Added(), AppMatcher::AdsDisabled().AddedOrRemoved()},
                     [&app] { SetUserProperty("noads", app.areAdsDisabled() ? "true" : "false"); })
        .Where([&app](AppEntity&) { return app.areAllServicesInitialized(); });
}

}  // namespace

FirebaseFeature::FirebaseFeature(Contexts& contexts) {
    Add<ServiceSystem<FirebaseRemoteConfigService>>("InitializeRemoteConfigServiceSystem", std::ref(contexts));
    Add<InitializeFirebaseRemoteConfigSystem>(contexts);
    // The suite's installations module needs no setting up.
    AddInitialize("InitializeFirebaseInstallationsSystem", [] {});
    Add<InitializeFirebaseModulesSystem>(contexts.app);
    Add<InitializeFirebaseSystem>(contexts.app);
    AddUpdateRemoteConfigSystem(*this, contexts);
    AddUserPropertySystems(*this, contexts.app);
    AddInitFirebaseDynamicLinksSystem(*this, contexts);
    AddInitFirebaseMessagingSystem(*this, contexts);
}

}  // namespace halvane
