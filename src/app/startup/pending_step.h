// A start-up step that has not finished yet, and so keeps one of the two barriers shut.
#pragma once

#include "contexts/contexts.h"

namespace halvane {

enum class StartupBarrier { PreServices, Services };

// A member of the system that owns the step, which holds it in its initialize step and releases it when the step has
// succeeded or failed. There is no time-out.
class PendingStep {
public:
    PendingStep(AppContext& app, StartupBarrier barrier) : _app(app), _barrier(barrier) {}
    PendingStep(const PendingStep&) = delete;
    PendingStep& operator=(const PendingStep&) = delete;

    // Calling either twice does no harm.
    void Hold();
    void Release();

    bool IsHeld() const { return Entity() != nullptr; }

private:
    AppEntity* Entity() const;

    AppContext& _app;
    StartupBarrier _barrier;
};

}  // namespace halvane
