// Starts the attribution library, keeps its session parameters up to date, and passes its device id on.
#pragma once

#include "app/startup/pending_step.h"

namespace halvane {

class InitAdjustSystem final : public ecs::ReactiveSystem<AppEntity> {
public:
    explicit InitAdjustSystem(Contexts& contexts);

    void Initialize() override;

private:
    void React(const ecs::EntityList<AppEntity>&) override;

    Contexts& _contexts;
    PendingStep _startup;
};

// The systems that run once all services have started.
void AddAttributionSessionSystems(ecs::Feature& feature, Contexts& contexts);

}  // namespace halvane
