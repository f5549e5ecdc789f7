// Turns a frame's haptic requests into at most one vibration.
#pragma once

#include <optional>

#include "contexts/contexts.h"
#include "services/haptics/taptic_feedback_service.h"

namespace halvane {

class TapticFeedbackSystem : public ecs::ReactiveSystem<AppEntity> {
public:
    explicit TapticFeedbackSystem(Contexts& contexts);

    void Initialize() override { _service.emplace(); }

private:
    bool Filter(AppEntity& request) override;
    void React(const ecs::EntityList<AppEntity>& requests) override;

    AppContext& _app;
    std::optional<TapticFeedbackService> _service;
};

}  // namespace halvane
