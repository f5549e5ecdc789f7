// Registers the configurations that take overrides, and fetches the remote document before the other services start.
#pragma once

#include <functional>

#include "app/startup/pending_step.h"

namespace halvane {

class InitializeFirebaseRemoteConfigSystem final : public ecs::System, public Trackable {
public:
    explicit InitializeFirebaseRemoteConfigSystem(Contexts& contexts);

    void Initialize() override;

    // Fetches, activates and applies the document, and then tells `onComplete` whether the fetch succeeded.
    static void FetchConfigs(TimeSpan cacheExpiration, std::function<void(bool fetched)> onComplete = {});

private:
    void OnSuiteReady(bool ready);
    void RegisterConfigs();
    void AddConfig(ConfigEntity& entity, int componentId);
    void Finish(bool fetched);

    Contexts& _contexts;
    PendingStep _startup;
    ecs::Subscription _laterConfigs;
};

}  // namespace halvane
