// Starts the social network's library with the player's consents, and then lets the ad service start its provider.
#pragma once

#include "app/startup/pending_step.h"

namespace halvane {

class InitFacebookSystem final : public ecs::ReactiveSystem<AppEntity>, public Trackable {
public:
    explicit InitFacebookSystem(Contexts& contexts);

    void Initialize() override { _startup.Hold(); }

private:
    // As they stood when the start began.
    struct Consents {
        bool Advertising = false;
        bool Analytics = false;
        bool TrackingAuthorization = false;
    };

    void React(const ecs::EntityList<AppEntity>& entities) override;
    Consents CurrentConsents() const;
    void OnStarted(Consents consents);

    AppContext& _app;
    PendingStep _startup;
};

}  // namespace halvane
