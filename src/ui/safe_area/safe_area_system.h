// Measures the unsafe borders at start-up, and derives the canvas scaling that keeps the content clear of them.
#pragma once

#include "contexts/contexts.h"
#include "engine/core/screen.h"

namespace halvane {

class SafeAreaSystem : public ecs::ReactiveSystem<AppEntity> {
public:
    // In screen pixels. All of a window is safe.
    explicit SafeAreaSystem(Contexts& contexts, Vector2 screenSize = engine::kScreenSize,
                            Rect safeArea = {{}, engine::kScreenSize});

    void Initialize() override;

private:
    void React(const ecs::EntityList<AppEntity>&) override { DeriveFactor(); }
    void DeriveFactor();

    Contexts& _contexts;
    Vector2 _screenSize;
    Rect _safeArea;
};

}  // namespace halvane
