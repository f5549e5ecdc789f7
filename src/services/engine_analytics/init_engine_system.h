// Holds the engine vendor's analytics back at launch, and starts them with the other services if the player agrees.
#pragma once

#include "app/startup/pending_step.h"

namespace halvane {

class InitEngineSystem final : public ecs::ReactiveSystem<AppEntity> {
public:
    // Runs InitStepOne, which has to come before anything is initialised.
    explicit InitEngineSystem(Contexts& contexts);

    void Initialize() override { _startup.Hold(); }

private:
    static void InitStepOne();
    void React(const ecs::EntityList<AppEntity>&) override;

    AppContext& _app;
    PendingStep _startup;
};

}  // namespace halvane
