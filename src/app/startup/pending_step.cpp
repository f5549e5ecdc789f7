/*
 * Represents a held step as an entity whose pending component points back to the step. Destroying
 * that entity takes it out of the group that the barrier watches.
 */
#include "app/startup/pending_step.h"

namespace halvane {

// The step's own address is the key by which Entity finds it again, so a held step must stay where
// it is in memory.
void PendingStep::Hold() {
    if (IsHeld()) return;
    if (_barrier == StartupBarrier::PreServices) {
        _app.CreateEntity().AddPendingPreInitialization(this);
    } else {
        _app.CreateEntity().AddPendingInitialization(this);
    }
}

void PendingStep::Release() {
    if (AppEntity* const entity = Entity()) entity->Destroy();
}

AppEntity* PendingStep::Entity() const {
    return _barrier == StartupBarrier::PreServices ? _app.GetEntityWithPendingPreInitialization(this)
                                                   : _app.GetEntityWithPendingInitialization(this);
}

}  // namespace halvane
