// Measures the unsafe borders at start-up, and derives the canvas scaling that keeps the content clear of them.
#pragma once

#include "contexts/contexts.h"

namespace halvane {

class SafeAreaSystem : public ecs::ReactiveSystem<AppEntity> {
public:
    explicit SafeAreaSystem(Contexts& contexts);

    void Initialize() override;

private:
    void React(const ecs::EntityList<AppEntity>&) override { DeriveFactor(); }
    void DeriveFactor();

    Contexts& _contexts;
};

}  // namespace halvane
